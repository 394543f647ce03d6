/*
 * Keeps the three entries of the rewards dialog up to date and opens the dialog behind each.
 * SetBtn() reads the managers on opening and again after a visit.
 */
#include "progression/missions/RewardAlarmPopup.h"

#include <fmt/core.h>

#include "framework/popups/BRPopupManager.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/WeeklyQuestManager.h"

void RewardAlarmPopup::Entry::Set(std::string_view name, bool isUnlocked, bool hasReward) const {
    constexpr int kFirstQuestLevel = DailyQuestManager::kLastLevelWithoutQuests + 1;
    // A locked entry names the first level with quests, one above the last level without them.
    text->SetText(isUnlocked ? std::string(name) : fmt::format("{}\nUnlock Lv.{}", name, kFirstQuestLevel));
    button->face->SetSprite(isUnlocked ? "button_aqua" : "button_dusk");
    lock->SetActive(!isUnlocked);
    // A locked entry shows no dot, even if its manager reports a reward.
    noti->SetActive(isUnlocked && hasReward);
}

void RewardAlarmPopup::SetBtn() {
    const bool hasMissions = DailyQuestManager::IsUnlocked();
    missionDailies.Set("Missions - Dailies", hasMissions, DailyQuestManager::IsRewardQuest());
    missionWeeklies.Set("Missions - Weeklies", hasMissions, WeeklyQuestManager::IsRewardQuest());
    achievement.Set("Awards", true, AchievementManager::IsAvailReward());
}

void RewardAlarmPopup::Visit(std::string_view popup, std::any param) {
    // AcceptPress() comes last, so a tap turned away by the first two checks never reaches it.
    if (IsPlayingAnimation() || Brindle::BRPopupManager::IsOpenedPopup(popup) || !AcceptPress()) return;
    // Rewards may be claimed during the visit, so the entries are set again from the callback.
    Open(popup, std::move(param), [this](const std::any&) { SetBtn(); });
}

void RewardAlarmPopup::OpenMissions(DAILYQUESTPOPUP_TYPE tab) {
    if (DailyQuestManager::IsUnlocked()) Visit("DailyQuestPopup", tab);
}
