#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

// Means something only to the Graphics that gave it out.
using TextureId = std::uint32_t;

// Part of a texture. Texture coordinates run from its top left: `uv.min` is the part's top left corner.
struct TextureRegion {
    TextureId texture = 0;
    Rect uv;
};

// A named picture. Sizes are in canvas units.
struct Sprite {
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    std::string_view name;
    TextureRegion region;
    Vec2 size{0};
    // The margins that keep their size when the picture is nine-sliced.
    Border border;
    // Where it draws fully opaque however it is filtered, from its lower left; empty where it has no such
    // part.
    Rect opaque;
};

// A white picture of one character.
struct Glyph {
    TextureRegion region;
    // In pixels from the pen on the baseline, y upward. Empty for a blank.
    Rect box;
};

// The pictures and the game's one font. Only `FindGlyph` may need a renderer, and only drawing calls it.
class Graphics {
public:
    struct FontMetrics {
        float capHeight;
        float lineHeight;
    };

    virtual ~Graphics() = default;

    // Null when there is none. A sprite stays where it is for the life of this object.
    virtual const Sprite* FindSprite(std::string_view name) = 0;
    // Plain white, for untextured shapes.
    virtual TextureRegion White() = 0;

    // These two are for a font size of 1. The advance includes the kerning towards `next`, which may be 0.
    virtual FontMetrics Metrics() = 0;
    virtual float Advance(char32_t character, char32_t next) = 0;
    // Solid, and grown on every side by `outlinePixels`. Valid for the picture that is being drawn.
    virtual Glyph FindGlyph(char32_t character, int fontPixels, int outlinePixels) = 0;
};
