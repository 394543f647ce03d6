#pragma once

#include <vector>

#include "progression/bonus/BonusCycle.h"
#include "widgets/Dialog.h"
#include "widgets/ItemCounterRow.h"

class DailyItem;

// The seven-day calendar of the daily bonus. While today's reward waits, the only way out is to take it,
// plain or doubled by a video. After a missed day the player starts over, or keeps the cycle by a video.
class DailyBonusPopup : public Dialog {
public:
    void OnWillEnter(const std::any& param) override;

private:
    void BuildLayout() override;
    void AddCalendar(Object& panel);
    void AddFooters(Object& panel);
    void AddRewardPanel();

    void SetUI();
    void SetRewardPopup();
    void OfferDouble(bool isOffered);
    const BonusReward& TodaysReward() const { return BonusCycle::kRewards.at(todayIndex); }
    Routine CoAnimationReward(bool isDouble);
    Routine CoActiveBtn();
    Routine CoNextTimer();

    void OnClickClaim();
    void OnClickReward();
    void OnClickDoubleReward();
    void OnClickRestart();
    void OnClickContinue();
    void OnClickClose() override;

    Handle<ItemCounterRow> counters;
    std::vector<Handle<DailyItem>> dailyItems;
    Handle<GameButton> closeButton;
    // The three footers, one for each stage of the cycle.
    Handle<Object> claim;
    Handle<Object> next;
    Handle<Object> miss;
    Handle<Label> nextTime;
    Handle<Object> missButtons;

    Handle<Object> rewardPopup;
    Handle<Object> rewardPopupForm;
    Handle<Image> rewardIcon;
    Handle<Label> rewardCount;
    Handle<GameButton> btnReward;
    Handle<GameButton> btnDoubleReward;

    BonusCycle cycle;
    int todayIndex = 0;
    bool isCloseable = false;
};
