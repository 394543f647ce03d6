#include "data/levels/DesignRules.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/levels/DifficultyLevelData.h"
#include "data/levels/LevelData.h"

namespace {

constexpr int kStarScorePerEntry = 10;

constexpr int kExcludedLevels[] = {125,  136,  219,  414,  415,  425,  426,  427,  429, 431, 433, 437, 440,
                                   473,  480,  484,  488,  498,  563,  577,  598,  622, 629, 637, 641, 664,
                                   671,  673,  676,  684,  692,  695,  698,  704,  705, 710, 716, 717, 718,
                                   721,  731,  733,  747,  758,  772,  842,  873,  876, 887, 923, 993, 1039,
                                   1052, 1061, 1063, 1069, 1077, 1145, 1159, 1177, 1416};

}  // namespace

int GetStar1Score(const LevelData& level) {
    return kStarScorePerEntry * static_cast<int>(level.bubbles.size());
}

bool IsExcludedFromModes(int levelNumber) {
    return std::ranges::binary_search(kExcludedLevels, levelNumber);
}

std::optional<std::string> FindDifficultyFault(const DifficultyLevelData& row, int levelCount) {
    if (row.lv < 1 || row.lv > levelCount)
        return fmt::format("there is no level {} in the catalogue of {} levels", row.lv, levelCount);
    if (row.df < 0 || row.df > DifficultyLevelData::kHardest)
        return fmt::format("class {} is not one of 0 to {}", row.df, DifficultyLevelData::kHardest);
    return std::nullopt;
}
