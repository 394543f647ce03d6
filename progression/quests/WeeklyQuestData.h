#pragma once

#include <string_view>

#include "progression/goals/RewardState.h"

// The catalogue indexes by which the game reports progress. Stored texts hold these numbers.
namespace WeeklyQuestIndex {
constexpr int kDailyQuests = 0;
constexpr int kTreasureHunt = 1;
constexpr int kTimeAttack = 2;
constexpr int kCoins = 3;
constexpr int kNewLevels = 4;
constexpr int kLevels = 5;
constexpr int kBoosters = 6;
constexpr int kPurchases = 7;
constexpr int kWeeklyQuests = 8;
}  // namespace WeeklyQuestIndex

// One quest of the week: its entry in the catalogue and the player's progress on it.
struct WeeklyQuestData {
    int index = 0;
    std::string_view title;
    int target = 0;
    std::string_view rewardItem;
    int rewardCount = 0;
    std::string_view sprite;
    // May pass the target.
    int collect = 0;
    // 1 once claimed.
    int isRewarded = 0;

    RewardState State() const { return RewardStateOf(collect, target, isRewarded == 1); }
};
