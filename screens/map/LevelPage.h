#pragma once

#include "screens/map/MenuPage.h"

class LevelMap;

// The home page: the map of all levels, with the ways to the side features around it. Its parameter is the
// number of the level to open at. Entering it turns the day and the week of the modes and the weekly quests,
// and brings up the notices of an update and of a new hunt.
class LevelPage : public MenuPage {
public:
    // In place of a level number: the level that the player stands on.
    static constexpr int kLastOpenedLevel = -1;

    void OnWillEnter(const std::any& param) override;
    void OnWillLeave() override { StopAllRoutines(); }

    // For progress that has changed while the page is shown.
    void Refresh(int lastLevel);

private:
    void BuildLayout() override;
    GameButton& AddModeButton(ButtonAction action, std::string_view picture, Vec2 corner);
    void OnEscape() override;
    void RefreshMarkers() override;

    void ShowMapAt(int levelNumber);
    void SetStarCount();
    void SetDailyQuest();
    void SetTreasureHunt();
    void ShowTreasureHunt();
    void SetTimeAttack();
    void ShowTimeAttack();

    void CheckVersion();
    Routine CoWaitRemoteSync();
    Routine CoTreasureHuntTimer();
    Routine CoTimeAttackTimer();
    void ShowTreasureHuntPopup();

    void OnClickLevel(int levelNumber);
    void OnClickDailyBonusPopup();
    void OnClickDailyQuestPopup();
    void OnClickIncompleteLevel();
    void OnClickTreasureHunt();
    void OnClickTimeAttack();

    Handle<LevelMap> map;
    Handle<Label> starCount;
    Handle<GameButton> missions;
    Handle<Label> dailyQuestTimer;
    Handle<Object> lockDailyQuest;
    Handle<Object> missionNoti;
    Handle<Object> treasureHunt;
    Handle<Label> treasureHuntTimer;
    Handle<Label> timeAttackTimer;
    Handle<Object> timeAttackNoti;
};
