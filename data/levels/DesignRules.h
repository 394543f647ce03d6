#pragma once

#include <optional>
#include <string>

struct DifficultyLevelData;
struct LevelData;

// What the editor and the level maker must agree on when they write level files.

// Ten points for each entry of the board, children of big blocks included.
int GetStar1Score(const LevelData& level);

// Why time attack and treasure hunt could not use this row of the difficulty table, with a catalogue of
// `levelCount` levels; nothing when they can.
std::optional<std::string> FindDifficultyFault(const DifficultyLevelData& row, int levelCount);
