#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "data/levels/BubbleData.h"

// One thing that a designer can paint with.
struct PaletteButton {
    std::string_view group;
    std::string_view name;
    const char* label;
    // Without one, the colour that was chosen before stays under the new kind.
    std::optional<int> c;
    BubbleType t;

    // What the choice becomes when this button is pressed.
    BubbleData AppliedTo(const BubbleData& choice) const { return {0, 0, c.value_or(choice.c), t}; }
};

// The buttons of a group stand together.
std::span<const PaletteButton> PaletteButtons();
