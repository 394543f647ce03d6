#pragma once

#include <vector>

#include "framework/json/JsonField.h"

// The rules of one level.
struct BoardCondition {
    static constexpr int kDefaultMoveCount = 60;

    std::vector<int> color;       // What random colours, group colours and shooter balls are drawn from.
    std::vector<int> startColor;  // The first shooter balls, in order; may be empty.
    std::vector<int> starScore;   // The scores for one, two and three stars.
    int moveCount = kDefaultMoveCount;

    bool operator==(const BoardCondition&) const = default;

    void Describe(Brindle::JsonMembers& members) {
        members("color", color)("startColor", startColor)("starScore", starScore)("moveCount", moveCount);
    }
};
