#include "screens/map/Level.h"

#include "data/AppState.h"
#include "data/levels/LevelManager.h"
#include "engine/World.h"

namespace {

constexpr int kLevelsPerChest = 10;
constexpr int kCheatStars = 2;

bool HasChest(int levelNumber) {
    return levelNumber % kLevelsPerChest == 0;
}

bool IsNextToPlay(const LevelData& level) {
    PackageData& package = *AppState::GetPackageOf(level.levelNumber);
    if (package.CurrentLevel() != &level) return false;
    const PackageData* previous = LevelManager::PrevPackage(package);
    return &level != &package.Levels.front() || !previous || previous->IsCleared();
}

}  // namespace

void Level::SetData(int levelNumber) {
    const LevelData& level = *AppState::GetLevel(levelNumber);
    if (level.IsCleared())
        Show("Level", levelNumber, Look::Cleared, level.StarCount());
    else
        Show("Level", levelNumber, IsNextToPlay(level) ? Look::Open : Look::Locked, 0,
             HasChest(levelNumber) ? "chest_wood_closed" : "");
}

void Level::OnTap() {
    const bool mayCheat = World::Current().Setup().isDevelopmentBuild;
    if (mayCheat) Cheat();
    if (mayCheat || look != Look::Locked) onClick(number);
}

void Level::Cheat() const {
    for (int earlier = 1; earlier < number; ++earlier) {
        LevelData& level = *AppState::GetLevel(earlier);
        if (level.IsCleared()) continue;
        level.SetStarCount(kCheatStars);
        if (HasChest(earlier)) level.SetIsGainReward(true);
    }
    AppState::SaveLevel();
}
