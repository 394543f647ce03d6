#pragma once

#include "data/levels/BubbleType.h"
#include "framework/json/JsonField.h"

// One bubble of a level file, of the board or of the shooter.
struct BubbleData {
    int x = 0;  // Column, from the left.
    int y = 0;  // Line, from the top.
    int c = 0;  // Colour code; for some kinds the hits left, a phase or a direction.
    BubbleType t = BubbleType::Normal;

    bool operator==(const BubbleData&) const = default;

    void Describe(Brindle::JsonMembers& members) { members("x", x)("y", y)("c", c)("t", t); }
};
