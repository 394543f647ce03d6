#pragma once

#include <span>
#include <string_view>

// What an achievement counts. The dialog lists the families in this order.
enum class AchievementFamily { Clear, PerfectClear, Shoot, Bomb, LineBurster, Rainbow, Firecracker };

// All that tells one achievement from another.
struct AchievementInfo {
    // Part of its preference key and of the request that it listens for, so it never changes.
    std::string_view id;
    AchievementFamily family;
    // Levels, shots or uses.
    int goal;
    std::string_view itemName;
    int rewardCount;
    std::string_view title;
    std::string_view description;

    // The picture of its family.
    std::string_view Medal() const;
};

// Family by family, each by rising goal.
std::span<const AchievementInfo> AllAchievements();
