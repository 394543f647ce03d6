#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/graphics/Font.h"

class SpriteIndex;

// Keeps the characters that have been drawn, each at its exact size, in the atlas's glyph strip, so that text
// and sprites go out in the same draw call. The strip also holds the patch of plain white.
class GlyphCache {
public:
    struct Upload {
        glm::ivec2 position;
        GlyphBitmap bitmap;
    };

    GlyphCache(const SpriteIndex& sprites, Font& font);

    TextureRegion White() const { return white; }
    // Blank when the strip has no room left.
    Glyph Find(char32_t character, int fontPixels, int outlinePixels);
    bool HasOverflowed() const { return overflowed; }
    // Only between pictures: every glyph given out so far becomes invalid.
    void Clear();
    // What the atlas texture has yet to receive.
    std::vector<Upload> TakeUploads();

private:
    // Filled from the left with glyphs of about its height. Shelves are stacked in columns.
    struct Shelf {
        glm::ivec2 corner;
        int height;
        int used = 0;
    };

    Shelf* ShelfFor(glm::ivec2 size);
    Glyph Place(GlyphBitmap bitmap);

    const SpriteIndex& sprites;
    Font& font;
    TextureRegion white;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::vector<Shelf> shelves;
    std::vector<Upload> uploads;
    bool overflowed = false;
};
