/*
 * Wires the progression features into the game at start-up. It creates the managers for
 * achievements and daily quests, adds the dialogs that show progress and rewards, and then
 * connects the sources of quest progress to the quests.
 */
#include "progression/Progression.h"

#include "data/player/InventoryData.h"
#include "engine/World.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/AchievementPopup.h"
#include "progression/bonus/DailyBonusPopup.h"
#include "progression/gifts/GiftPopup.h"
#include "progression/missions/DailyQuestPopup.h"
#include "progression/missions/RewardAlarmPopup.h"
#include "progression/modes/TimeAttackPopup.h"
#include "progression/modes/TreasureHuntPopup.h"
#include "progression/quests/DailyQuestLink.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/WeeklyQuestManager.h"

void Progression::AddToScene(Object& scene, Object& popupManager) {
    AchievementManager::Create(scene);
    DailyQuestManager::Create(scene);

    Dialog::Add<AchievementPopup>(popupManager, "AchievementPopup");
    Dialog::Add<DailyQuestPopup>(popupManager, "DailyQuestPopup");
    Dialog::Add<RewardAlarmPopup>(popupManager, "RewardAlarmPopup");
    Dialog::Add<DailyBonusPopup>(popupManager, "DailyBonusPopup");
    Dialog::Add<GiftPopup>(popupManager, "GiftPopup");
    Dialog::Add<TimeAttackPopup>(popupManager, "TimeAttackPopup");
    Dialog::Add<TreasureHuntPopup>(popupManager, "TreasureHuntPopup");

    // Code that asks the world for a QuestLink gets this one, and so need not know the daily
    // quests.
    World::Current().Provide<QuestLink>(std::make_shared<DailyQuestLink>());
    // The lambda captures nothing, so it depends on no object's lifetime. A second call of
    // AddToScene would add a second listener and collect the same progress twice.
    InventoryData::OnWeeklyQuestProgress().Add(
        [](int index, int count) { WeeklyQuestManager::Collect(index, count, true); });
}
