/*
 * Picks levels for the modes from the difficulty table. The constructor narrows the table to the
 * levels that suit the player, and each draw then chooses at random among the free rows of the
 * nearest class.
 */
#include "progression/modes/LevelPool.h"

#include <algorithm>
#include <cstdlib>

#include "data/AppState.h"
#include "data/levels/LevelManager.h"
#include "engine/core/Random.h"
#include "progression/modes/ModeLevel.h"

namespace {

constexpr int kEasiest = 1;
constexpr int kRecentLevels = 10;
constexpr int kVeteranLevel = 400;
constexpr int kBeginnerLevels = 100;

bool IsTaken(int levelNumber, std::span<const ModeLevel> taken) {
    return std::ranges::find(taken, levelNumber, &ModeLevel::levelNumber) != taken.end();
}

}  // namespace

LevelPool::LevelPool(std::span<const DifficultyLevelData> table, int lastOpenedLevel)
    : lastOpenedLevel(lastOpenedLevel) {
    const int end = lastOpenedLevel - kRecentLevels;
    // Last opened level 410 gives end 400 and levels 1 to 399; 411 gives end 401, which is above
    // 400, and so levels 101 to 400.
    const int first = end > kVeteranLevel ? kBeginnerLevels + 1 : 1;
    for (const DifficultyLevelData& row : table)
        if (row.lv >= first && row.lv < end && row.df >= kEasiest && row.df <= DifficultyLevelData::kHardest)
            rows.push_back(row);
}

bool LevelPool::AreModesOpen() {
    return AppState::GetLastOpenedLevel().levelNumber > kLastLevelWithoutModes;
}

LevelPool LevelPool::OfPlayer() {
    return {LevelManager::DifficultyLevelData(), AppState::GetLastOpenedLevel().levelNumber};
}

DifficultyLevelData LevelPool::Draw(int difficulty, std::span<const ModeLevel> taken, Random& random) const {
    const auto distance = [difficulty](const DifficultyLevelData& row) {
        // Pairs compare the gap first, then the class: for difficulty 3, class 2 gives (1, 2) and
        // beats class 4 with (1, 4).
        return std::pair{std::abs(row.df - difficulty), row.df};
    };
    std::vector<DifficultyLevelData> nearest;
    for (const DifficultyLevelData& row : rows) {
        if (IsTaken(row.lv, taken)) continue;
        // A strictly nearer row throws out those gathered so far, so `nearest` holds a single
        // class.
        if (!nearest.empty() && distance(row) < distance(nearest.front())) nearest.clear();
        if (nearest.empty() || row.df == nearest.front().df) nearest.push_back(row);
    }
    if (nearest.empty()) {
        // The second condition keeps the loop going past the limit until one free level is found,
        // so Pick() never gets an empty list.
        for (int lv = 1; lv < lastOpenedLevel - kRecentLevels || nearest.empty(); ++lv)
            if (!IsTaken(lv, taken)) nearest.push_back({lv, difficulty});
    }
    return random.Pick(nearest);
}
