#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

class Graphics;
struct TextStyle;

// Where the characters of a text go. It is worked out from the font's measures alone, so it needs no
// renderer and is the same at every window size.
struct TextLayout {
    struct Character {
        char32_t code;
        // Set inside a colour tag.
        std::optional<Color> color;
        // On the baseline, from the centre of the box.
        Vec2 pen{0};
    };

    // Without blanks and line breaks.
    std::vector<Character> characters;
    // The style's, or less when the text had to shrink.
    float fontSize = 0;
    // With the outline.
    Vec2 size{0};
};

// Breaks, shrinks and aligns a text to fit `box`, of which a side of length 0 sets no limit.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, Graphics& font);

// A tag that is not well formed is ordinary text.
std::string WithoutColorTags(std::string_view text);
