#pragma once

#include "progression/achievements/Achievement.h"
#include "progression/goals/GoalRow.h"

// One achievement in the dialog's list. Its medal is only a shadow until it is achieved.
class AchievementItem : public GoalRow {
public:
    static RewardState StateOf(const Achievement& achievement);

    void SetData(Achievement& shown);

    Handle<Achievement> achievement;
};
