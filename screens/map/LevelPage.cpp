/*
 * Fills the home page and routes its buttons to dialogs and other pages. OnWillEnter and Refresh
 * share the Set methods, which bring the map, quests, treasure hunt and time attack up to date.
 * Each of the two modes has a named countdown routine that is restarted on every such update and
 * turns the mode to its next period when time runs out. The notices are chained: until a first
 * remote sync has been seen, the hunt's popup waits for it and for an update popup that is due.
 */
#include "screens/map/LevelPage.h"

#include <fmt/core.h>

#include "data/AppState.h"
#include "data/levels/LevelManager.h"
#include "data/remote/RemoteConfigCustom.h"
#include "framework/TextMeshEx.h"
#include "framework/pages/BRPageManager.h"
#include "progression/bonus/DailyBonus.h"
#include "progression/missions/DailyQuestPopupType.h"
#include "progression/modes/TimeAttackHelper.h"
#include "progression/modes/TimeAttackPopupType.h"
#include "progression/modes/TreasureHuntHelper.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/WeeklyQuestManager.h"
#include "screens/map/LevelMap.h"
#include "screens/map/UpdateNotice.h"
#include "screens/play/PlayPageParam.h"
#include "widgets/Countdown.h"
#include "widgets/Dialog.h"

using Brindle::BRPageManager;

namespace {

constexpr char kModeLockedText[] = "Lv.101";
constexpr char kTreasureHuntTimer[] = "CoTreasureHuntTimer";
constexpr char kTimeAttackTimer[] = "CoTimeAttackTimer";
constexpr float kRemotePollTime = 0.1f;

// The division drops the remainder, so a day and a half shows as "1Days"; under a day the clock
// text takes over.
std::string DaysOrClockText(std::int64_t seconds) {
    return seconds >= DateTime::kDay ? fmt::format("{}Days", seconds / DateTime::kDay) : ClockText(seconds);
}

// A finished daily quest of a day that is over can no longer be claimed.
bool IsMissionRewardWaiting() {
    // While daily quests are locked, a waiting weekly reward is not reported either.
    if (!DailyQuestManager::IsUnlocked()) return false;
    const bool isTodaysSet = !DailyQuestManager::IsShowDailyQuestPopup();
    return (isTodaysSet && DailyQuestManager::IsRewardQuest()) || WeeklyQuestManager::IsRewardQuest();
}

}  // namespace

void LevelPage::OnWillEnter(const std::any& param) {
    DailyBonus::DataMigration();
    ShowMapAt(Brindle::Unbox(param, kLastOpenedLevel));
    SetDailyQuest();
    // Before the hunt's week is checked, which forgets a hunt that was not announced.
    CheckVersion();
    SetTreasureHunt();
    SetTimeAttack();
    // One save covers the set-up calls above; the countdown routines save again whenever a period
    // turns.
    AppState::SaveUser();
    MenuPage::OnWillEnter(param);
}

void LevelPage::Refresh(int lastLevel) {
    ShowMapAt(lastLevel);
    SetDailyQuest();
    SetTreasureHunt();
    SetTimeAttack();
    RefreshMarkers();
}

void LevelPage::ShowMapAt(int levelNumber) {
    // kLastOpenedLevel is -1, a marker and not a level, so it is swapped for a real number before
    // it reaches the map.
    map->ShowAt(levelNumber == kLastOpenedLevel ? AppState::GetLastOpenedLevel().levelNumber : levelNumber);
    SetStarCount();
}

void LevelPage::SetStarCount() {
    // Added up anew from every package, so Refresh also shows stars won since entry.
    int stars = 0;
    for (const PackageData& package : LevelManager::Packages()) stars += package.TotalStarCount();
    starCount->SetText(Brindle::TextMeshEx::FormatNumber(stars));
}

void LevelPage::SetDailyQuest() {
    const bool isUnlocked = DailyQuestManager::IsUnlocked();
    if (isUnlocked) WeeklyQuestManager::Init();
    missions->SetInteractable(isUnlocked);
    lockDailyQuest->SetActive(!isUnlocked);
    dailyQuestTimer->SetText(isUnlocked ? "Missions" : "Lv.21");
}

void LevelPage::SetTreasureHunt() {
    // Stopped first so that a repeated call, as from Refresh, leaves one routine writing to the
    // label and not two.
    StopRoutine(kTreasureHuntTimer);
    ShowTreasureHunt();
    if (TreasureHuntHelper::IsValidLevel()) StartRoutine(CoTreasureHuntTimer(), kTreasureHuntTimer);
}

void LevelPage::ShowTreasureHunt() {
    TreasureHuntHelper::Init();
    treasureHunt->SetActive(!TreasureHuntHelper::IsValidLevel() || TreasureHuntHelper::IsShowTreasureHunt());
    treasureHuntTimer->SetText(kModeLockedText);
}

// Counts down to the end of the hunt's week, then turns to the next one, whose hunt may show again.
Routine LevelPage::CoTreasureHuntTimer() {
    for (;;) {
        // The end date is read anew on each pass, so once ShowTreasureHunt has run Init, the next
        // wait uses the date then in force.
        co_await CoCountdown(treasureHuntTimer, TreasureHuntHelper::GetTreasureHuntEndDate(),
                             DaysOrClockText);
        ShowTreasureHunt();
        AppState::SaveUser();
        // If the hunt still counts as over, the next countdown could end at once; the pause keeps
        // the loop from spinning.
        if (TreasureHuntHelper::IsOver()) co_await Seconds(1);
    }
}

void LevelPage::SetTimeAttack() {
    StopRoutine(kTimeAttackTimer);
    ShowTimeAttack();
    if (TimeAttackHelper::IsValidLevel()) StartRoutine(CoTimeAttackTimer(), kTimeAttackTimer);
}

void LevelPage::ShowTimeAttack() {
    TimeAttackHelper::Init();
    const bool isUnlocked = TimeAttackHelper::IsValidLevel();
    // The mark needs all three: the mode unlocked, the run not yet cleared and at least one
    // attempt left.
    timeAttackNoti->SetActive(isUnlocked && !TimeAttackHelper::IsClearTimeAttack() &&
                              TimeAttackHelper::GetAttemptsLeft() > 0);
    timeAttackTimer->SetText(kModeLockedText);
}

// Counts down to the end of the run's day, then turns to the next one.
Routine LevelPage::CoTimeAttackTimer() {
    for (;;) {
        co_await CoCountdown(timeAttackTimer, TimeAttackHelper::GetEndDate(), ClockText);
        ShowTimeAttack();
        AppState::SaveUser();
        if (TimeAttackHelper::IsOver()) co_await Seconds(1);
    }
}

void LevelPage::RefreshMarkers() {
    MenuPage::RefreshMarkers();
    missionNoti->SetActive(IsMissionRewardWaiting());
}

void LevelPage::CheckVersion() {
    // The flag is set once the remote wait has ended, so later entries go straight to the hunt's
    // popup.
    if (AppState::Get().isCheckVersion)
        ShowTreasureHuntPopup();
    else
        StartRoutine(CoWaitRemoteSync());
}

Routine LevelPage::CoWaitRemoteSync() {
    do {
        // The wait comes before the check, so even with the config already synced the notices come
        // at least 0.1 seconds later.
        co_await Seconds(kRemotePollTime);
    } while (!RemoteConfigCustom::IsRemoteConfigSync());

    // Set only after the wait. OnWillLeave stops the routine, so a page left too early waits again
    // on its next entry.
    AppState::Get().isCheckVersion = true;
    if (const auto version = UpdateNotice::TakeDueVersion())
        Dialog::Open("UpdatePopup", *version, [this](const std::any&) { ShowTreasureHuntPopup(); });
    else
        ShowTreasureHuntPopup();
}

void LevelPage::ShowTreasureHuntPopup() {
    if (!TreasureHuntHelper::IsNewTreasureHunt()) return;
    TreasureHuntHelper::ShownNewTreasureHunt();
    OpenDialog("TreasureHuntPopup", true);
}

void LevelPage::OnClickLevel(int levelNumber) {
    if (IsAtRest()) BRPageManager::Change("PlayPage", PlayPageParam::ForLevel(levelNumber));
}

void LevelPage::OnClickDailyBonusPopup() {
    if (AcceptPress()) OpenDialog("DailyBonusPopup");
}

void LevelPage::OnClickDailyQuestPopup() {
    if (AcceptPress()) OpenDialog("DailyQuestPopup", DAILYQUESTPOPUP_TYPE::DAILIES);
}

void LevelPage::OnClickIncompleteLevel() {
    if (AcceptPress()) OpenDialog("IncompleteLevelPopup");
}

void LevelPage::OnClickTreasureHunt() {
    if (!AcceptPress()) return;
    // The button stays active while the hunt is locked, so the press is sorted here: the hunt's
    // page for an unlocked player, a popup for a locked one.
    if (TreasureHuntHelper::IsValidLevel())
        BRPageManager::Change("TreasureHuntLevelPage");
    else
        OpenDialog("TreasureHuntPopup", false);
}

void LevelPage::OnClickTimeAttack() {
    if (!AcceptPress()) return;
    if (TimeAttackHelper::IsValidLevel())
        BRPageManager::Change("TimeAttackPage");
    else
        OpenDialog("TimeAttackPopup", TIMEATTACKPOPUP_TYPE::LOCK);
}

void LevelPage::OnEscape() {
    if (AcceptPress()) OpenDialog("QuitPopup");
}
