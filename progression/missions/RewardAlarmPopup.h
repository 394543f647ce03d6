#pragma once

#include "progression/missions/DailyQuestPopupType.h"
#include "widgets/Dialog.h"

// Opened during a level: says where unclaimed rewards wait, and leads to the missions and the achievements.
class RewardAlarmPopup : public Dialog {
public:
    void OnWillEnter(const std::any& /*param*/) override { SetBtn(); }

private:
    // One of the three ways on.
    struct Entry {
        Handle<GameButton> button;
        Handle<Label> text;
        Handle<Object> lock;
        Handle<Object> noti;

        void Set(std::string_view name, bool isUnlocked, bool hasReward) const;
    };

    void BuildLayout() override;
    static Entry AddEntry(Object& panel, ButtonAction action, std::string_view picture, float y);

    void SetBtn();
    void Visit(std::string_view popup, std::any param = {});
    void OpenMissions(DAILYQUESTPOPUP_TYPE tab);
    void OnClickMissionDailies() { OpenMissions(DAILYQUESTPOPUP_TYPE::DAILIES); }
    void OnClickMissionWeeklies() { OpenMissions(DAILYQUESTPOPUP_TYPE::WEEKLIES); }
    void OnClickAchievement() { Visit("AchievementPopup"); }

    Entry missionDailies;
    Entry missionWeeklies;
    Entry achievement;
};
