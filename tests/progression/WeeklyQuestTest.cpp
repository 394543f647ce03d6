/*
 * Checks the manager of the weekly quests against the text it keeps in UserData. A test prepares a
 * world, calls Init, reports progress directly or through the inventory, and then reads the text
 * or the quests' states. Init is called again after a relaunch, before the manager is asked
 * anything.
 */
#include <gmock/gmock.h>

#include "data/player/InventoryData.h"
#include "data/player/UserData.h"
#include "progression/quests/WeeklyQuestManager.h"
#include "tests/progression/support/ProgressionWorld.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Week 8 with nothing collected or claimed.
constexpr const char* kNewWeek = "8/0,0,0/1,0,0/2,0,0/3,0,0/4,0,0/6,0,0/7,0,0/8,0,0";

TEST(WeeklyQuests, ReportsAreKeptThroughARestartInEitherStorage) {
    for (const char* version : {PlayerWorld::kLegacyVersion, PlayerWorld::kFileVersion}) {
        ProgressionWorld world(version);
        WeeklyQuestManager::Init();
        InventoryData::Gain("Coin", 620, "test");
        InventoryData::Gain("Bomb", 3, "Store");
        InventoryData::Use("Bomb", 2, "Level_30");
        WeeklyQuestManager::CollectTreasureHuntQuest(5);
        // Must not add up with the 5 before it: the text below holds 5, not 8.
        WeeklyQuestManager::CollectTreasureHuntQuest(3);
        WeeklyQuestManager::Collect(WeeklyQuestIndex::kLevels, 1, true);

        world.Relaunch();
        WeeklyQuestManager::Init();
        // Quest 3 has the 620 coins gained, and quest 6 the two bombs used, not the three gained.
        EXPECT_EQ(UserData::WeeklyQuestInfo(), "8/0,0,0/1,5,0/2,0,0/3,620,0/4,0,0/6,2,0/7,1,0/8,0,0");
        EXPECT_TRUE(WeeklyQuestManager::IsRewardQuest());
    }
}

TEST(WeeklyQuests, NewLevelsAreAskedForOnlyWhileMoreThanTwentyAreLeft) {
    // Of 700 levels, 679 cleared leave 21 and 680 leave 20, where the quest for levels of any kind
    // takes over.
    for (const int cleared : {679, 680}) {
        ProgressionWorld world;
        world.ClearLevels(1, cleared);
        WeeklyQuestManager::Init();
        EXPECT_EQ(WeeklyQuestManager::IsAvailableQuest(WeeklyQuestIndex::kNewLevels), cleared == 679);
        EXPECT_EQ(WeeklyQuestManager::IsAvailableQuest(WeeklyQuestIndex::kLevels), cleared == 680);
    }
}

TEST(WeeklyQuests, TheFifthFinishedQuestFinishesTheLastOneToo) {
    ProgressionWorld world;
    UserData::SetWeeklyQuestInfo("8/0,10,1/1,5,1/2,5,1/3,780,1/4,9,0/6,0,0/7,0,0/8,0,0");
    WeeklyQuestManager::Init();
    EXPECT_EQ(WeeklyQuestManager::GetAchievedCount(), 4);
    WeeklyQuestManager::Collect(WeeklyQuestIndex::kNewLevels, 1, false);
    // One new level finishes the fifth quest, and that finishes the last, so the count goes from 4
    // to 6.
    EXPECT_EQ(WeeklyQuestManager::GetAchievedCount(), 6);
    EXPECT_EQ(WeeklyQuestManager::GetWeeklyQuestData().back().State(), RewardState::Ready);
}

TEST(WeeklyQuests, ADamagedTextIsLoggedAndReplaced) {
    ProgressionWorld world;
    UserData::SetWeeklyQuestInfo("8/0,x,0");
    WeeklyQuestManager::Init();
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("8/0,x,0")));
    EXPECT_EQ(UserData::WeeklyQuestInfo(), kNewWeek);
}

}  // namespace
