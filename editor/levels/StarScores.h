#pragma once

#include <span>
#include <string>

#include "data/levels/LevelData.h"

// What saving does to a level's star scores: the first follows the board, and each of the others is estimated
// from the moves while it is 0. An empty list stays empty; one that is too short throws.
void FillStarScores(LevelData& level);

// The numbers, from 1, of the levels whose star scores are not three positive values, each followed by ", ".
std::string ListInvalidStarScores(std::span<const LevelData> levels);
