#pragma once

#include "progression/goals/GoalRow.h"
#include "progression/quests/DailyQuestData.h"

// One daily quest in the missions dialog. While it is open, a video swaps it for another.
class DailyQuest : public GoalRow {
public:
    void SetData(int index, const DailyQuestData& quest);

    Event<> onClickRefresh;

private:
    void OnCreate() override;
    void OnClickRefresh() const { onClickRefresh(); }
};
