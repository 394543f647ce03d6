/*
 * Picks the look of a map tile from the player's progress and decides whether a tap on it counts.
 * An uncleared level is open only when IsNextToPlay accepts it.
 */
#include "screens/map/Level.h"

#include "data/AppState.h"
#include "data/levels/LevelManager.h"
#include "engine/World.h"
#include "screens/Director.h"
#include "screens/dialogs/clear/ClearRewards.h"

namespace {

constexpr int kCheatStars = 2;

bool IsNextToPlay(const LevelData& level) {
    PackageData& package = *AppState::GetPackageOf(level.levelNumber);
    if (package.CurrentLevel() != &level) return false;
    const PackageData* previous = LevelManager::PrevPackage(package);
    // A package's first level also needs the previous package, if there is one, to be cleared. For
    // a later level, being the package's current one is enough.
    return &level != &package.Levels.front() || !previous || previous->IsCleared();
}

}  // namespace

void Level::SetData(int levelNumber) {
    const LevelData& level = *AppState::GetLevel(levelNumber);
    if (level.IsCleared())
        Show("Level", levelNumber, Look::Cleared, level.StarCount());
    else
        Show("Level", levelNumber, IsNextToPlay(level) ? Look::Open : Look::Locked, 0,
             ClearRewards::HasChest(levelNumber) ? "chest_wood_closed" : "");
}

void Level::OnTap() {
    const bool mayCheat = World::Current().Setup().isDevelopmentBuild;
    // Runs before onClick, so the changed progress is saved by the time the listener acts.
    if (mayCheat) Cheat();
    if (mayCheat || look != Look::Locked) onClick(number);
}

void Level::Cheat() const {
    Director::MarkCleared(number - 1, kCheatStars);
    AppState::SaveLevel();
}
