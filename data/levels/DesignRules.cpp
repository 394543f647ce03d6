/*
 * Computes the one-star score and checks rows of the difficulty table, reporting only the first
 * fault found.
 */
#include "data/levels/DesignRules.h"

#include <fmt/core.h>

#include "data/levels/DifficultyLevelData.h"
#include "data/levels/LevelData.h"

namespace {

constexpr int kStarScorePerEntry = 10;

}  // namespace

int GetStar1Score(const LevelData& level) {
    // A board of 120 entries gives 1200.
    return kStarScorePerEntry * static_cast<int>(level.bubbles.size());
}

std::optional<std::string> FindDifficultyFault(const DifficultyLevelData& row, int levelCount) {
    if (row.lv < 1 || row.lv > levelCount)
        return fmt::format("there is no level {} in the catalogue of {} levels", row.lv, levelCount);
    // Class 0 passes, since it is a valid way to keep a level out.
    if (row.df < 0 || row.df > DifficultyLevelData::kHardest)
        return fmt::format("class {} is not one of 0 to {}", row.df, DifficultyLevelData::kHardest);
    return std::nullopt;
}
