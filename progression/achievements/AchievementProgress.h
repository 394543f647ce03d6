#pragma once

struct AchievementInfo;

// Measures the player's saved progress against the achievements.
namespace AchievementProgress {

struct Count {
    int value;
    int target;
};

// What the achievement's bar shows. Perfect clears count stars.
Count Of(const AchievementInfo& info);

// Broadcasts the clear request and then the perfect-clear request that clearing this level has earned.
void RequestForClear(int levelNumber);

// Marks, without a banner, the clear and perfect-clear achievements that saved progress has already earned.
void AchievementMigration();

}  // namespace AchievementProgress
