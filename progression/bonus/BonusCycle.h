#pragma once

#include <array>
#include <string_view>

#include "engine/services/Calendar.h"

struct BonusReward {
    std::string_view item;
    int amount;
};

// The seven days of the daily bonus, told by two dates. A value with no store and no clock behind it.
struct BonusCycle {
    enum class Stage { Waiting, Received, Missed };

    static constexpr int kDayCount = 7;
    static constexpr std::array<BonusReward, kDayCount> kRewards{{
        {"Coin", 50},
        {"Bomb", 1},
        {"Rainbow", 1},
        {"Bomb", 1},
        {"LineBurster", 1},
        {"Firecracker", 1},
        {"Coin", 150},
    }};

    // Its first day, and the last day whose reward was taken.
    Date start;
    Date received;

    static BonusCycle StartingOn(Date today) { return {today, today + -1}; }

    // 0 for the first day.
    int IndexOf(Date day) const { return day - start; }
    Stage StageOn(Date today) const;
    // Whether it must give way to a new cycle: its last day is behind it, or a clock that was set back has a
    // reward waiting on a day that is not one of its own.
    bool IsOverOn(Date today) const;
    // Moved forward over the missed days, so that its next reward waits today.
    BonusCycle ContinuedOn(Date today) const;
    // The same days of the cycle, on dates `days` later.
    BonusCycle MovedBy(int days) const { return {start + days, received + days}; }

    bool operator==(const BonusCycle&) const = default;
};
