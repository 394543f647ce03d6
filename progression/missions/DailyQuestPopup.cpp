/*
 * Runs the missions dialog: it fills both quest lists, switches tabs, hands out rewards and swaps
 * a daily quest after a video. Opening it fills both lists before a tab is shown, and showing a
 * tab starts the countdown that refills them when its period ends. The quest managers hold the
 * quests and the rows only display them, so each change goes to a manager first and a redraw
 * follows.
 */
#include "progression/missions/DailyQuestPopup.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/player/ItemInfo.h"
#include "engine/motion/Routine.h"
#include "engine/ui/scroll/ScrollView.h"
#include "framework/popups/BRPopupManager.h"
#include "progression/missions/DailyQuest.h"
#include "progression/missions/WeeklyQuest.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/WeeklyQuestManager.h"
#include "widgets/Countdown.h"
#include "widgets/RewardedVideo.h"

using enum DAILYQUESTPOPUP_TYPE;

namespace {

std::string HoursText(std::int64_t seconds) {
    return "Refresh Timer: " + HoursAndMinutesText(seconds);
}

// Minutes are dropped: 2 days, 7 hours and 59 minutes read "02d 07h".
std::string DaysText(std::int64_t seconds) {
    return fmt::format("Refresh Timer: {:02}d {:02}h", seconds / DateTime::kDay,
                       seconds % DateTime::kDay / DateTime::kHour);
}

// Sorts its own copy by state, then by index: a Ready quest 3 comes before an Open quest 0, and
// Claimed ones sink to the end. The index settles ties, which std::ranges::sort alone would leave
// in no fixed order.
std::vector<WeeklyQuestData> SortWeeklies(std::vector<WeeklyQuestData> quests) {
    std::ranges::sort(quests, {}, [](const auto& quest) { return std::pair(quest.State(), quest.index); });
    return quests;
}

}  // namespace

void DailyQuestPopup::OnWillEnter(const std::any& param) {
    SetDailyQuest();
    SetWeeklyQuest();
    PlayButtonSound();
    ShowTab(Brindle::Unbox(param, DAILIES));
}

void DailyQuestPopup::SetDailyQuest() {
    // A new set is drawn only when the manager asks for it; the rows are redrawn either way.
    if (DailyQuestManager::IsShowDailyQuestPopup()) DailyQuestManager::SetDailyQuest();
    SetDailyQuestUI();
}

void DailyQuestPopup::SetDailyQuestUI() {
    for (int slot = 0; slot < kDailyQuestCount; ++slot)
        dailyQuests[slot]->SetData(slot, DailyQuestManager::DailyQuests()[slot]);
}

void DailyQuestPopup::SetWeeklyQuest() {
    WeeklyQuestManager::Init();
    // Init() comes first so that the count is taken from the current week. The total is the number
    // of rows built by the layout.
    achievedCount->SetText(fmt::format("{}/{}", WeeklyQuestManager::GetAchievedCount(), weeklyQuests.size()));
    WeeklyQuestManager::Save();
    SetWeeklyQuestUI();
}

void DailyQuestPopup::SetWeeklyQuestUI() {
    const std::vector<WeeklyQuestData> quests = SortWeeklies(WeeklyQuestManager::GetWeeklyQuestData());
    // After sorting, row i need not show the quest of index i, so claims go by the quest that the
    // row holds. There must be at least as many quests as rows.
    for (std::size_t i = 0; i < weeklyQuests.size(); ++i) weeklyQuests[i]->SetData(quests[i]);
    weekliesScrollView->ScrollToStart();
}

void DailyQuestPopup::ShowTab(DAILYQUESTPOPUP_TYPE tab) {
    const auto show = [](GameButton& button, ScrollView& list, bool isShown) {
        button.SetColor(isShown ? ButtonColor::Aqua : ButtonColor::Cream);
        // Switches the parent of the list's object, so whatever else hangs under that parent goes
        // with it.
        list.Owner().Parent()->SetActive(isShown);
    };
    show(*dailiesTab, *dailiesScrollView, tab == DAILIES);
    show(*weekliesTab, *weekliesScrollView, tab == WEEKLIES);
    title->SetText(tab == DAILIES ? "Dailies" : "Weeklies");
    // Both tabs share one timer label; the old routine has to stop, or two would write to it in
    // turn.
    countdown.Stop();
    countdown = StartRoutine(CoQuestTimer(tab));
}

// When the day or the week is over, the dialog turns to the next as an opening would, once no reward and no
// video is under way, so that neither is given to a quest that it was not meant for.
Routine DailyQuestPopup::CoQuestTimer(DAILYQUESTPOPUP_TYPE tab) {
    for (;;) {
        // The tab stays fixed for the life of the routine, since ShowTab() starts another one. The
        // end time is asked for anew on each pass.
        if (tab == DAILIES)
            co_await CoCountdown(timer, DailyQuestManager::NextDayTime(), HoursText);
        else
            co_await CoCountdown(timer, WeeklyQuestManager::NextWeekTime(), DaysText);
        while (!IsClickable() || Brindle::BRPopupManager::IsOpenedPopup("RewardPopup")) co_await NextFrame();
        // Both lists are refilled whichever period ran out, as a week can end together with a day.
        SetDailyQuest();
        SetWeeklyQuest();
    }
}

void DailyQuestPopup::OnClickDailes() {
    if (AcceptPress()) ShowTab(DAILIES);
}

void DailyQuestPopup::OnClickWeeklies() {
    if (AcceptPress()) ShowTab(WEEKLIES);
}

void DailyQuestPopup::OnClickGetDaily(int index) {
    const auto markClaimed = [index] { DailyQuestManager::ClaimReward(index); };
    // Claim() gets two callbacks: the first records the claim with the manager, the second redraws
    // the dialog.
    Claim({ItemId::kCoin, kDailyQuestCoins[index], fmt::format("DailyQuest_{}", index)}, markClaimed,
          [this] { OnGainRewardForDailyQuest(); });
}

// The coins count for a weekly quest.
void DailyQuestPopup::OnGainRewardForDailyQuest() {
    // Only redraws: going through SetDailyQuest() here could draw a new set in the middle of a
    // claim.
    SetDailyQuestUI();
    SetWeeklyQuest();
}

void DailyQuestPopup::OnClickGetWeekly(const WeeklyQuestData& quest) {
    // Copies the index because `quest` refers to a row's own data, which the next SetData()
    // overwrites with whichever quest is sorted into that row.
    const auto markClaimed = [index = quest.index] {
        WeeklyQuestManager::ClaimReward(index);
        WeeklyQuestManager::Save();
    };
    Claim({std::string(quest.rewardItem), quest.rewardCount, fmt::format("WeeklyQuest_{}", quest.index)},
          markClaimed, [this] { OnGainRewardForWeeklyQuest(); });
}

void DailyQuestPopup::OnClickRefresh(int index) {
    // A press that is not accepted never gets as far as asking for a video.
    if (!AcceptPress() || !RewardedVideo::IsReadyOrAlert()) return;
    // The quest is swapped only from this callback, so the old one stays until the video calls
    // back.
    WatchVideo([this, index] { OnRefresh(index); });
}

void DailyQuestPopup::OnRefresh(int index) {
    DailyQuestManager::Refresh(index);
    SetDailyQuestUI();
}
