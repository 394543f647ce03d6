#pragma once

// What clearing levels pays.
namespace ClearRewards {

constexpr int kLevelsPerChest = 10;

constexpr bool HasChest(int levelNumber) {
    return levelNumber % kLevelsPerChest == 0;
}

// Whole packages, and then the cleared levels of the first package that is not.
int GetClearLevelCount();
// The coins in the chest that opens when this many levels are cleared.
int CoinsForLevelCount(int clearLevelCount);
int CoinsForStage(int treasureHuntLevelNumber);

}  // namespace ClearRewards
