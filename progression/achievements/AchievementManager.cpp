/*
 * Builds the achievements from the table, links each to its request and announces those that are
 * reached. An achievement registers itself when enabled; its state change then comes back here,
 * ends its listening and queues a banner.
 */
#include "progression/achievements/AchievementManager.h"

#include <algorithm>
#include <map>

#include "engine/motion/Routine.h"
#include "progression/achievements/NotificationBanner.h"

// The manager comes before the achievements because their OnEnable calls Register, which needs
// Instance().
AchievementManager& AchievementManager::Create(Object& parent) {
    Object& object = parent.AddChild("AchievementManager");
    auto& manager = object.Add<AchievementManager>();
    manager.banner = object.AddChild("NotificationBanner").Add<NotificationBanner>();

    // Counts separately in each family, starting from 0: Clear10 gets 1, and PerfectClear50 starts
    // again at 0.
    std::map<AchievementFamily, int> nextIndex;
    for (const AchievementInfo& info : AllAchievements())
        object.AddChild(std::string(info.id)).Add<Achievement>(info, nextIndex[info.family]++);
    return manager;
}

const std::vector<Handle<Achievement>>& AchievementManager::Achievements() {
    return Instance()->achievements;
}

void AchievementManager::Register(Achievement& achievement) {
    AchievementManager& self = *Instance();
    // An achievement enabled again is already listed, and must not be connected twice.
    if (self.IsListed(achievement)) return;
    achievement.OnChangeState.Add(self, &AchievementManager::OnChangeState);
    if (achievement.State() == STATE::TRACKING) achievement.BeginTracking();
    self.achievements.emplace_back(achievement);
}

// Call this before raising the state: listening ends here only while the state is still TRACKING.
// Since the achievement stays listed, a later Register does not connect it again.
void AchievementManager::Unregister(Achievement& achievement) {
    const AchievementManager& self = *Instance();
    if (!self.IsListed(achievement)) return;
    achievement.OnChangeState.Remove(self);
    if (achievement.State() == STATE::TRACKING) achievement.EndTracking();
}

Achievement* AchievementManager::GetAchievementWithID(std::string_view id) {
    for (Achievement* achievement : Achievements())
        if (achievement->ID() == id) return achievement;
    return nullptr;
}

int AchievementManager::AchievedCount() {
    return static_cast<int>(std::ranges::count_if(
        Achievements(), [](const Achievement* each) { return each->State() != STATE::TRACKING; }));
}

bool AchievementManager::IsAvailReward() {
    return std::ranges::any_of(Achievements(),
                               [](const Achievement* each) { return each->State() == STATE::ACHIEVED; });
}

void AchievementManager::ShowNotifiactionBanner(Achievement& achievement) {
    AchievementManager& self = *Instance();
    self.displayQueue.emplace_back(achievement);
    // A routine already running will reach the new entry by itself; a second would use the same
    // banner at the same time.
    if (!self.isDisplayingBanner) self.StartRoutine(self.CoShowNotifiactionBanner());
}

bool AchievementManager::IsListed(const Achievement& achievement) const {
    return std::ranges::any_of(achievements, [&](const Achievement* each) { return each == &achievement; });
}

// Claiming a reward also arrives here and is passed over. For ACHIEVED this usually runs inside
// the broadcast that caused it, so the listener is removed while it is being called.
void AchievementManager::OnChangeState(Achievement& achievement, STATE state) {
    if (state != STATE::ACHIEVED) return;
    achievement.EndTracking();
    ShowNotifiactionBanner(achievement);
}

Routine AchievementManager::CoShowNotifiactionBanner() {
    isDisplayingBanner = true;
    // The queue is tested again after each slide, so achievements reached meanwhile are shown too.
    while (!displayQueue.empty()) {
        banner->SetData(*displayQueue.front());
        displayQueue.pop_front();
        const Tween slide = banner->CoShowBanner();
        co_await slide;
    }
    isDisplayingBanner = false;
}
