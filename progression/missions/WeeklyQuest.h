#pragma once

#include "progression/goals/GoalRow.h"
#include "progression/quests/WeeklyQuestData.h"

// One weekly quest in the missions dialog.
class WeeklyQuest : public GoalRow {
public:
    void SetData(const WeeklyQuestData& shown);

    WeeklyQuestData quest;
};
