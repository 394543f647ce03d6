#include "screens/modes/TimeAttackPage.h"

#include <fmt/core.h>

#include "data/AppState.h"
#include "data/player/InventoryData.h"
#include "framework/BRSound.h"
#include "framework/pages/BRPageManager.h"
#include "progression/modes/TimeAttackHelper.h"
#include "progression/modes/TimeAttackPopupType.h"
#include "progression/modes/TimeAttackReward.h"
#include "progression/quests/WeeklyQuestManager.h"
#include "screens/play/PlayPageParam.h"
#include "widgets/Countdown.h"
#include "widgets/ItemCounter.h"
#include "widgets/Reward.h"

namespace {

constexpr float kAdmireTime = 1.5f;
constexpr RewardFlight kCoinFlight{.sound = "common_getcoin"};

std::string ResetText(std::int64_t seconds) {
    return fmt::format("(Resets in {})", HoursAndMinutesText(seconds));
}

}  // namespace

void TimeAttackPage::OnWillEnter(const std::any& param) {
    // A run that ended after midnight comes back to the new day.
    if (TimeAttackHelper::IsOver()) TurnOver();
    MenuPage::OnWillEnter(param);
    SetUI();
    StartRoutine(CoTimeAttackTimer());
    StartRoutine(CoOpenPaidBoxes());
}

// At midnight the page turns to the new day, once no box is being opened.
Routine TimeAttackPage::CoTimeAttackTimer() {
    for (;;) {
        co_await CoCountdown(timeAttackTimer, TimeAttackHelper::GetEndDate(), ResetText);
        co_await Until([this] { return isClickable; });
        TurnOver();
        SetUI();
        StartRoutine(CoOpenPaidBoxes());
        if (TimeAttackHelper::IsOver()) co_await Seconds(1);
    }
}

// The boxes that were won but not opened before their day ended were paid then. They open here together, as
// if tapped, so that the player sees what came into the purse, and then the new day's boxes are shown.
Routine TimeAttackPage::CoOpenPaidBoxes() {
    const std::vector<int> paid = TimeAttackHelper::TakePaidBoxes();
    if (paid.empty()) co_return;
    isClickable = false;
    int shown = InventoryData::GetItemCount(ItemId::kCoin);
    for (int index : paid) {
        shown -= TimeAttackHelper::GetRewardItem(index).amount;
        rewardBoxes[index]->SetData(ModeState::Ready);
    }
    coinCount->Show(shown);
    co_await Until([] { return !Brindle::BRPageManager::IsPlayingTransition(); });
    std::vector<RoutineId> openings;
    for (int index : paid) {
        const int amount = TimeAttackHelper::GetRewardItem(index).amount;
        openings.push_back(StartRoutine(CoOpenBox(index, [&shown, amount] { return shown += amount; })));
    }
    for (RoutineId opening : openings) co_await opening;
    co_await Seconds(kAdmireTime);
    SetUI();
    isClickable = true;
}

void TimeAttackPage::TurnOver() {
    TimeAttackHelper::Init();
    AppState::SaveUser();
}

void TimeAttackPage::SetUI() {
    const std::vector<ModeLevel>& levels = TimeAttackHelper::GetTimeAttackLevels();
    for (std::size_t i = 0; i < rewardBoxes.size(); ++i) rewardBoxes[i]->SetData(levels[i].state);

    const int left = TimeAttackHelper::GetAttemptsLeft();
    attemptsText->SetText("Remaining attempts: " +
                          (left > 0 ? std::to_string(left) : "<color=red>0</color>"));
    description->SetText(fmt::format("Clear 3 levels in a row within {:.0f} seconds\nand get 3 rewards.",
                                     TimeAttackHelper::GetGivenTime()));
}

void TimeAttackPage::OnClickStart() {
    if (!AcceptPress()) return;
    // What is started after midnight counts for the new day and its week, even before the page has turned.
    if (TimeAttackHelper::IsOver()) {
        TurnOver();
        SetUI();
    }
    WeeklyQuestManager::Init();
    if (TimeAttackHelper::GetAttemptsLeft() == 0)
        return OpenDialog("TimeAttackPopup", TIMEATTACKPOPUP_TYPE::ATTEMPTZERO);

    isClickable = false;
    TimeAttackHelper::SetAttempts();
    WeeklyQuestManager::Collect(WeeklyQuestIndex::kTimeAttack, 1, true);
    Brindle::BRPageManager::Change("PlayPage", PlayPageParam::ForTimeAttack());
}

void TimeAttackPage::OnClickReward(int index) {
    if (AcceptPress()) StartRoutine(CoCoinAnimation(index));
}

Routine TimeAttackPage::CoCoinAnimation(int index) {
    isClickable = false;
    co_await CoOpenBox(index, [index] {
        // Paid and marked in one step, so that quitting while the coin flies cannot pay the box twice.
        const ItemInfo item = TimeAttackHelper::GetRewardItem(index);
        const int total = Grant({item.name, item.amount, "TimeAttack"});
        TimeAttackHelper::SaveTimeAttackLevelInfo(index, ModeState::Done);
        AppState::SaveUser();
        return total;
    });
    isClickable = true;
}

// `pay` answers the balance that the coin brings the counter to.
Routine TimeAttackPage::CoOpenBox(int index, std::function<int()> pay) {
    TimeAttackReward& box = *rewardBoxes[index];
    box.PlayOpen();
    co_await Seconds(TimeAttackReward::kLidDelay);
    Brindle::BRSound::Play("clear_gift");
    co_await Seconds(kAdmireTime);

    const int total = pay();
    Invoke(kCoinFlight.delay, [coin = box.coin] { coin->SetActive(false); });
    co_await coinCount->FlyIn(box.coin, total, kCoinFlight);
    box.SetData(ModeState::Done);
}
