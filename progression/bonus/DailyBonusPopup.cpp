/*
 * Runs the dialog as a loop around SetUI, which reads the stored cycle afresh and shows the footer
 * of its stage. Claiming opens the reward panel, and both of its buttons lead to
 * CoAnimationReward, which grants, marks the day and closes. Restart and Continue store a changed
 * cycle and return to SetUI, as the countdown does when it ends. The payment relies on the cycle
 * and the day index that SetUI kept, not on the clock.
 */
#include "progression/bonus/DailyBonusPopup.h"

#include <fmt/core.h>

#include "progression/bonus/DailyBonus.h"
#include "progression/bonus/DailyItem.h"
#include "widgets/Countdown.h"
#include "widgets/Reward.h"
#include "widgets/RewardedVideo.h"

namespace {

// So that the notice is read before a button is pressed.
constexpr float kMissButtonsDelay = 0.3f;
constexpr float kPanelTime = 0.3f;
constexpr float kGrantDelay = 0.2f;
constexpr float kAfterVideoDelay = 0.3f;
constexpr float kLinger = 0.7f;

}  // namespace

void DailyBonusPopup::OnWillEnter(const std::any&) {
    rewardPopup->SetActive(false);
    SetUI();
}

void DailyBonusPopup::SetUI() {
    using enum BonusCycle::Stage;
    const Date today = Date::Today();
    cycle = DailyBonus::Current();
    // While a reward waits this is 0 to 6, because Current replaces a cycle that is over. After a
    // gap it can lie past the last day, where it matches no cell.
    todayIndex = cycle.IndexOf(today);
    for (int day = 0; day < BonusCycle::kDayCount; ++day)
        dailyItems[day]->SetUI(day, cycle.IndexOf(cycle.received), todayIndex);

    const BonusCycle::Stage stage = cycle.StageOn(today);
    claim->SetActive(stage == Waiting);
    next->SetActive(stage == Received);
    miss->SetActive(stage == Missed);
    missButtons->SetActive(false);
    // A waiting reward has to be taken and a missed day has to be answered, so OnClickClose
    // ignores the button in those two stages.
    isCloseable = stage == Received;
    closeButton->SetColor(isCloseable ? ButtonColor::Berry : ButtonColor::Dusk);

    if (stage == Missed) StartRoutine(CoActiveBtn());
    if (stage == Received) StartRoutine(CoNextTimer());
}

Routine DailyBonusPopup::CoActiveBtn() {
    co_await Seconds(kMissButtonsDelay);
    missButtons->SetActive(true);
}

Routine DailyBonusPopup::CoNextTimer() {
    // Counts from the day taken rather than from today, so that the wait ends when the next reward
    // falls due even if the taken day is ahead of the clock.
    const DateTime midnight = DateTime::Of(cycle.received + 1);
    co_await CoCountdown(nextTime, midnight, ClockText);
    SetUI();
}

void DailyBonusPopup::OnClickClaim() {
    if (AcceptPress()) SetRewardPopup();
}

void DailyBonusPopup::SetRewardPopup() {
    OfferDouble(RewardedVideo::IsReady());
    rewardIcon->SetSprite(ItemSprite(TodaysReward().item));
    rewardCount->SetText(fmt::format("x{}", TodaysReward().amount));
    dailyItems[todayIndex]->InactiveToday();
    claim->SetActive(false);
    rewardPopup->SetActive(true);
    rewardPopupForm->SetScale(0);
    Tween::Scale(*rewardPopupForm, 1, kPanelTime).SetEase(Ease::OutBack);
}

void DailyBonusPopup::OnClickReward() {
    if (AcceptPress()) StartRoutine(CoAnimationReward(false));
}

void DailyBonusPopup::OnClickDoubleReward() {
    if (!AcceptPress()) return;
    // The video that was ready when the panel opened may be gone by now. The panel then falls back
    // to the plain button alone.
    if (RewardedVideo::IsReady())
        WatchVideo([this] { StartRoutine(CoAnimationReward(true)); });
    else
        OfferDouble(false);
}

Routine DailyBonusPopup::CoAnimationReward(bool isDouble) {
    isClickable = false;
    Reward reward{std::string(TodaysReward().item), TodaysReward().amount, "DailyBonus"};
    co_await Seconds(kGrantDelay);
    if (isDouble) {
        // Only this local copy is doubled: the last day's 150 coins become 300, granted under
        // "DailyBonus_Video".
        reward.count *= 2;
        reward.from += "_Video";
        co_await Seconds(kAfterVideoDelay);
    }
    rewardCount->SetText(fmt::format("x{}", reward.count));
    const int total = Grant(reward);
    // Marked right after the grant and before the flight is awaited, so that a routine cut short
    // during the animation does not leave a paid day unmarked.
    DailyBonus::MarkReceived(cycle.start + todayIndex);
    co_await counters->FlyIn(reward.item, rewardIcon->Owner(), total);
    co_await Seconds(kLinger);
    Hide();
}

void DailyBonusPopup::OnClickRestart() {
    if (!IsClickable()) return;
    // A new cycle counts yesterday as taken, so SetUI finds its first reward waiting at once.
    DailyBonus::Store(BonusCycle::StartingOn(Date::Today()));
    SetUI();
}

void DailyBonusPopup::OnClickContinue() {
    if (!IsClickable() || !RewardedVideo::IsReadyOrAlert()) return;
    WatchVideo([this] {
        // The date is read when the callback runs, not when the button was pressed, so a video
        // watched over midnight still leaves the reward waiting on the current day.
        DailyBonus::Store(cycle.ContinuedOn(Date::Today()));
        SetUI();
    });
}

void DailyBonusPopup::OnClickClose() {
    if (isCloseable) Dialog::OnClickClose();
}
