#pragma once

#include "framework/json/JsonField.h"

// One row of the difficulty table, from which time attack and treasure hunt pick their levels.
struct DifficultyLevelData {
    static constexpr int kHardest = 5;

    int lv = 0;  // Level number.
    int df = 0;  // Class 1 to 5; 0 keeps the level out of both modes.

    // A row without a class would otherwise keep its level out of both modes without a word.
    void Describe(Brindle::JsonMembers& members) { members.Required("lv", lv).Required("df", df); }
};
