#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/Graphics.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/GlyphCache.h"
#include "platform/graphics/SpriteIndex.h"

// The built art and the font as the engine sees them. It needs no display and decodes no picture: a Renderer
// fetches the pixels from it when there is something to show.
class DesktopGraphics : public Graphics {
public:
    // Red, green, blue and alpha, a byte each, top row first.
    struct Pixels {
        glm::ivec2 size;
        std::vector<std::uint8_t> rgba;
    };

    // Throws, naming it, when the folder, the sprite index or the font is missing.
    explicit DesktopGraphics(const std::string& assetFolder);

    const Sprite* FindSprite(std::string_view name) override { return sprites.Find(name); }
    TextureRegion White() override { return glyphs.White(); }
    FontMetrics Metrics() override { return font.Metrics(); }
    float Advance(char32_t character, char32_t next) override { return font.Advance(character, next); }
    Glyph FindGlyph(char32_t character, int fontPixels, int outlinePixels) override {
        return glyphs.Find(character, fontPixels, outlinePixels);
    }

    // For a picture that is made at run time, such as the font of the editor's inspector.
    TextureId AddTexture(Pixels pixels);
    // Null unless that texture came from AddTexture.
    const Pixels* AddedTexture(TextureId texture) const;

    const SpriteIndex& Sprites() const { return sprites; }
    GlyphCache& Glyphs() { return glyphs; }

private:
    SpriteIndex sprites;
    Font font;
    GlyphCache glyphs;
    std::vector<Pixels> added;
};
