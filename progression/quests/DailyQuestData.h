#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/levels/BubbleType.h"
#include "progression/goals/RewardState.h"

// One daily quest: so many bubbles of a colour, obstacles of a kind, or boosters of a kind.
struct DailyQuestData {
    BubbleType type = BubbleType::Normal;
    // Only a `Normal` quest has one; -1 otherwise.
    int color = -1;
    int target = 0;
    // What cleared levels have committed.
    int count = 0;
    // 1 once claimed.
    int reward = 0;

    RewardState State() const { return RewardStateOf(count, target, reward == 1); }
    // Whether popping, breaking or firing that bubble still counts for it.
    bool Takes(BubbleType bubbleType, int bubbleColor) const;
    std::string Title() const;
    // Empty for a kind that no quest asks for.
    std::string_view SpriteName() const;

    bool operator==(const DailyQuestData&) const = default;
};

// A day has a colour quest, a quest for an obstacle or a second colour, and a booster quest, in this order.
constexpr int kDailyQuestCount = 3;
constexpr std::array<int, kDailyQuestCount> kDailyQuestCoins{10, 20, 70};
using DailyQuestSet = std::array<DailyQuestData, kDailyQuestCount>;
