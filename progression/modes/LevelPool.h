#pragma once

#include <span>
#include <vector>

#include "data/levels/DifficultyLevelData.h"

struct ModeLevel;
class Random;

// The levels that a mode may draw for a player: those well behind them, and for a veteran not the first
// hundred.
class LevelPool {
public:
    // Both modes begin once the player stands on a level above this one.
    static constexpr int kLastLevelWithoutModes = 100;

    LevelPool(std::span<const DifficultyLevelData> table, int lastOpenedLevel);

    static bool AreModesOpen();
    static LevelPool OfPlayer();

    int LastOpenedLevel() const { return lastOpenedLevel; }
    // A level of that class that is not among `taken`; failing that, one of the nearest class that has any
    // left, the easier on a tie. When the table has none at all, any early level passes for that class.
    DifficultyLevelData Draw(int difficulty, std::span<const ModeLevel> taken, Random& random) const;

private:
    std::vector<DifficultyLevelData> rows;
    int lastOpenedLevel;
};
