#pragma once

#include "framework/json/JsonField.h"

// One row of the difficulty table, from which time attack and treasure hunt pick their levels.
struct DifficultyLevelData {
    static constexpr int kHardest = 5;

    int lv = 0;  // Level number.
    int df = 0;  // Class 1 to 5; 0 keeps the level out of both modes.

    void Describe(Brindle::JsonMembers& members) { members("lv", lv)("df", df); }
};
