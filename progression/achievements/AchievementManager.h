#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "progression/achievements/Achievement.h"

class NotificationBanner;

// Knows every achievement, has the open ones listen, and announces those that are reached, one after another.
class AchievementManager : public Brindle::Singleton<AchievementManager> {
public:
    // A child of `parent` with the banner and all the achievements below it.
    static AchievementManager& Create(Object& parent);

    static const std::vector<Handle<Achievement>>& Achievements();
    static void Register(Achievement& achievement);
    // It stops listening and will get no banner, but stays listed.
    static void Unregister(Achievement& achievement);
    // Null when there is none.
    static Achievement* GetAchievementWithID(std::string_view id);
    // Claimed or not.
    static int AchievedCount();
    // Whether a reward waits to be claimed.
    static bool IsAvailReward();

    static void ShowNotifiactionBanner(Achievement& achievement);

    Handle<NotificationBanner> banner;

private:
    bool IsListed(const Achievement& achievement) const;
    void OnChangeState(Achievement& achievement, STATE state);
    Routine CoShowNotifiactionBanner();

    std::vector<Handle<Achievement>> achievements;
    std::deque<Handle<Achievement>> displayQueue;
    bool isDisplayingBanner = false;
};
