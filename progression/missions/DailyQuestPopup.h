#pragma once

#include <vector>

#include "engine/services/Calendar.h"
#include "progression/goals/GoalDialog.h"
#include "progression/missions/DailyQuestPopupType.h"

class DailyQuest;
class WeeklyQuest;
struct WeeklyQuestData;

// The missions dialog, with a tab for the day's quests and one for the week's. Opening it is what draws a new
// day's set. Its parameter is the DAILYQUESTPOPUP_TYPE to open on.
class DailyQuestPopup : public GoalDialog {
public:
    void OnWillEnter(const std::any& param) override;
    void OnWillLeave() override { countdown.Stop(); }

private:
    void BuildLayout() override;
    void AddDailies(Object& panel);
    void AddWeeklies(Object& panel);

    void SetDailyQuest();
    void SetDailyQuestUI();
    void SetWeeklyQuest();
    void SetWeeklyQuestUI();
    void ShowTab(DAILYQUESTPOPUP_TYPE tab);
    Routine CoQuestTimer(DAILYQUESTPOPUP_TYPE tab);

    void OnClickDailes();
    void OnClickWeeklies();
    void OnClickGetDaily(int index);
    void OnClickGetWeekly(const WeeklyQuestData& quest);
    void OnClickRefresh(int index);
    void OnRefresh(int index);
    void OnGainRewardForDailyQuest();
    void OnGainRewardForWeeklyQuest() { SetWeeklyQuest(); }

    std::vector<Handle<DailyQuest>> dailyQuests;
    std::vector<Handle<WeeklyQuest>> weeklyQuests;
    Handle<GameButton> dailiesTab;
    Handle<GameButton> weekliesTab;
    Handle<ScrollView> dailiesScrollView;
    Handle<ScrollView> weekliesScrollView;
    Handle<Label> timer;
    Handle<Label> achievedCount;
    RoutineId countdown;
};
