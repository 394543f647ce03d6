/*
 * Works out from saved levels and item counts how far each achievement has come. Of serves the
 * bars, RequestForClear turns a cleared level into broadcasts, and AchievementMigration catches up
 * with progress saved earlier. The last two reach the achievements through the manager, so those
 * must be registered first.
 */
#include "progression/achievements/AchievementProgress.h"

#include <algorithm>

#include "data/levels/LevelData.h"
#include "data/player/UserData.h"
#include "engine/core/Messenger.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/goals/LevelProgress.h"

namespace AchievementProgress {
namespace {

using enum AchievementFamily;

// Keeps the table's order, which RequestPerfectClear relies on.
std::vector<Achievement*> FamilyOf(AchievementFamily family) {
    std::vector<Achievement*> members;
    for (const AchievementInfo& info : AllAchievements())
        if (info.family == family) members.push_back(AchievementManager::GetAchievementWithID(info.id));
    return members;
}

// Both ends count: levels 51 to 100 are 50 levels, which at three stars each need 150.
bool HoldsEveryStar(int first, int last) {
    return LevelProgress::StarSum(first, last) == LevelData::kMaxStars * (last - first + 1);
}

int CountFor(const AchievementInfo& info) {
    switch (info.family) {
        case Clear: return LevelProgress::ClearedCount();
        case PerfectClear: return LevelProgress::StarSum(1, info.goal);
        case Shoot: return UserData::ShootCount();
        case Bomb: return UserData::UseBombCount();
        case LineBurster: return UserData::UseLineBursterCount();
        case Rainbow: return UserData::UseRainbowCount();
        case Firecracker: return UserData::UseFirecrackerCount();
    }
    return 0;
}

// Only the stretch that holds the level is looked at, and only once the stretch before it is achieved. A
// level past the last stretch has the first one looked at.
void RequestPerfectClear(int levelNumber) {
    const std::vector<Achievement*> family = FamilyOf(PerfectClear);
    // Finds the first goal that reaches the level, so goals must rise within the family. Level 73
    // picks goal 100; the previous goal is 50, so once that one is achieved, levels 51 to 100 are
    // checked.
    auto target = std::ranges::find_if(family, [&](auto* each) { return each->Info().goal >= levelNumber; });
    if (target == family.end()) target = family.begin();

    const Achievement* previous = target == family.begin() ? nullptr : *(target - 1);
    if (previous && previous->State() == STATE::TRACKING) return;
    if (HoldsEveryStar(previous ? previous->Info().goal + 1 : 1, (*target)->Info().goal))
        Messenger::Broadcast((*target)->Request());
}

// Unregister goes first: it disconnects the manager, so the change of state raises no banner. A
// reward already claimed stays claimed, since SetState never lowers a state.
void MarkQuietly(Achievement& achievement) {
    AchievementManager::Unregister(achievement);
    achievement.SetState(STATE::ACHIEVED);
}

}  // namespace

// The value is capped at the target: 130 shots show as 100 of 100 for Shoot100.
Count Of(const AchievementInfo& info) {
    const int target = info.family == PerfectClear ? LevelData::kMaxStars * info.goal : info.goal;
    return {std::min(CountFor(info), target), target};
}

// Only a goal equal to the level is requested: level 10 broadcasts for Clear10, level 11 for no
// clear achievement. One already achieved has stopped listening, so clearing its level again
// changes nothing.
void RequestForClear(int levelNumber) {
    for (const Achievement* achievement : FamilyOf(Clear))
        if (achievement->Info().goal == levelNumber) Messenger::Broadcast(achievement->Request());
    RequestPerfectClear(levelNumber);
}

void AchievementMigration() {
    for (Achievement* achievement : FamilyOf(Clear))
        if (LevelProgress::IsCleared(achievement->Info().goal)) MarkQuietly(*achievement);
    for (Achievement* achievement : FamilyOf(PerfectClear))
        if (HoldsEveryStar(1, achievement->Info().goal)) MarkQuietly(*achievement);
}

}  // namespace AchievementProgress
