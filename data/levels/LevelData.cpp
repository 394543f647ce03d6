/*
 * Reads and writes a player's progress through two templates that choose between the save files
 * and legacy preferences. The accessors pass a member pointer to say which field they mean, and
 * keep numbers in range both ways, so a bad stored value does not reach the game.
 */
#include "data/levels/LevelData.h"

#include <algorithm>

#include "data/AppState.h"
#include "data/saves/DataManager.h"
#include "data/saves/LegacyKeys.h"
#include "engine/storage/Preferences.h"

namespace {

template <class T>
T Read(int levelNumber, T UserLevelData::*field) {
    if (!AppState::UsesSaveFiles()) return static_cast<T>(Preferences::GetInt(LegacyKey(levelNumber, field)));
    const auto& levels = AppState::Get().dataManager->levelFile.Get().levels;
    // Uses `find` because indexing would add an entry for a level that was only asked about. A
    // level without an entry reads as zero or false.
    const auto found = levels.find(levelNumber);
    return found == levels.end() ? T{} : found->second.*field;
}

template <class T>
void Write(int levelNumber, T UserLevelData::*field, T value) {
    if (AppState::UsesSaveFiles()) {
        // Indexing creates the entry on the first write, with the other fields at their defaults.
        AppState::Get().dataManager->levelFile.Change().levels[levelNumber].*field = value;
    } else if (std::is_same_v<T, bool> || Read(levelNumber, field) < value) {
        Preferences::SetInt(LegacyKey(levelNumber, field), value);
    }
}

}  // namespace

int LevelData::StarCount() const {
    return std::clamp(Read(levelNumber, &UserLevelData::starCount), 0, kMaxStars);
}

void LevelData::SetStarCount(int stars) {
    Write(levelNumber, &UserLevelData::starCount, std::clamp(stars, 0, kMaxStars));
}

int LevelData::BestScore() const {
    return std::max(Read(levelNumber, &UserLevelData::bestScore), 0);
}

void LevelData::SetBestScore(int score) {
    Write(levelNumber, &UserLevelData::bestScore, std::max(score, 0));
}

int LevelData::FailCount() const {
    return std::max(Read(levelNumber, &UserLevelData::failCount), 0);
}

void LevelData::SetFailCount(int count) {
    Write(levelNumber, &UserLevelData::failCount, std::max(count, 0));
}

bool LevelData::IsGainReward() const {
    return Read(levelNumber, &UserLevelData::isGainReward);
}

void LevelData::SetIsGainReward(bool isTaken) {
    Write(levelNumber, &UserLevelData::isGainReward, isTaken);
}
