/*
 * Counts the cleared levels and turns that count, or a treasure hunt stage, into coins.
 */
#include "screens/dialogs/clear/ClearRewards.h"

#include <algorithm>

#include "data/levels/LevelManager.h"

int ClearRewards::GetClearLevelCount() {
    std::size_t count = 0;
    for (const PackageData& package : LevelManager::Packages()) {
        // Counting ends at this package, so levels cleared in later ones are left out.
        if (!package.IsCleared())
            return static_cast<int>(count + std::ranges::count_if(package.Levels, &LevelData::IsCleared));
        count += package.Levels.size();
    }
    return static_cast<int>(count);
}

int ClearRewards::CoinsForLevelCount(int clearLevelCount) {
    struct Tier {
        int fromCount;
        int coins;
    };
    constexpr Tier kTiers[] = {{400, 50}, {200, 45}, {150, 40}, {100, 35}, {50, 30}, {30, 25}, {0, 20}};
    // The first match wins, so the tiers must run downwards: 160 passes over 400 and 200 and pays
    // 40. The tier from 0 makes sure that a count of zero or more finds one.
    return std::ranges::find_if(kTiers, [&](Tier tier) { return clearLevelCount >= tier.fromCount; })->coins;
}

int ClearRewards::CoinsForStage(int treasureHuntLevelNumber) {
    constexpr int kBaseCoins = 3;
    return treasureHuntLevelNumber + kBaseCoins;
}
