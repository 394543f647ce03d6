/*
 * Shows the achievements with their progress and pays out their rewards. Opening the dialog and
 * gaining a reward both lead to SetUI, which sorts afresh and refills the same rows.
 */
#include "progression/achievements/AchievementPopup.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/scroll/ScrollView.h"
#include "progression/achievements/AchievementItem.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/AchievementProgress.h"

namespace {

// Works on its own copy, so the manager's list keeps its order. Equal states are ordered by
// ListKey.
std::vector<Handle<Achievement>> SortMissionsForAchievedMission(std::vector<Handle<Achievement>> list) {
    std::ranges::sort(list, {}, [](const Achievement* each) {
        return std::pair(AchievementItem::StateOf(*each), each->ListKey());
    });
    return list;
}

}  // namespace

void AchievementPopup::OnWillEnter(const std::any&) {
    // Must come before SetUI, so that whatever it marks is shown as achieved at once.
    AchievementProgress::AchievementMigration();
    SetUI();
    list->ScrollToStart();
}

void AchievementPopup::SetUI() {
    const auto achievements = SortMissionsForAchievedMission(AchievementManager::Achievements());
    if (missionUI.empty()) AddRows(achievements.size());
    for (std::size_t i = 0; i < missionUI.size(); ++i) missionUI[i]->SetData(*achievements[i]);
    achievedCount->SetText(fmt::format("{}/{}", AchievementManager::AchievedCount(), missionUI.size()));
}

// ListKey ends up in the reward's label: index 3 of group 2 gives "Achievement_203".
void AchievementPopup::OnClickGet(Achievement& achievement) {
    const Reward reward{std::string(achievement.ItemName()), achievement.RewardCount(),
                        fmt::format("Achievement_{}", achievement.ListKey())};
    Claim(
        reward, [&achievement] { achievement.SetState(STATE::REWARDED); }, [this] { OnGainReward(); });
}
