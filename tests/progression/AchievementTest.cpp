/*
 * Sends requests and saved progress through the achievement code and checks which achievements
 * leave the tracking state, what the banner announces and which counts are shown. Achieved and
 * BannerTitle read the manager's present state, so they can be asked again after each step.
 * Clearing levels here only stores stars; it is a request or the migration that turns them into
 * achievements.
 */
#include <gmock/gmock.h>

#include "data/AppState.h"
#include "data/player/UserData.h"
#include "engine/core/Messenger.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/AchievementProgress.h"
#include "progression/achievements/NotificationBanner.h"
#include "tests/progression/support/ProgressionWorld.h"

using testing::ElementsAre;

namespace {

std::vector<std::string_view> Achieved() {
    std::vector<std::string_view> ids;
    for (const Achievement* achievement : AchievementManager::Achievements())
        if (achievement->State() != STATE::TRACKING) ids.push_back(achievement->ID());
    return ids;
}

std::string BannerTitle() {
    const auto labels = AchievementManager::Instance()->banner->Owner().GetAllBelow<Label>();
    // No label below the banner means that it is showing nothing.
    return labels.empty() ? "" : labels[0]->Text();
}

TEST(Achievements, ARequestAchievesOnceAndTheStateNeverFalls) {
    ProgressionWorld world;
    Messenger::Broadcast("REQUEST_USE2LINEBURSTER");
    EXPECT_THAT(Achieved(), ElementsAre("Use2Lineburster"));
    EXPECT_EQ(Preferences::GetInt("ACHIEVEMENT_Use2Lineburster"), 1);
    EXPECT_TRUE(AchievementManager::IsAvailReward());

    // From here the state is at its highest. Neither a relaunch, nor a repeated request, nor
    // setting the lower state directly may bring back the banner or the reward.
    AchievementManager::GetAchievementWithID("Use2Lineburster")->SetState(STATE::REWARDED);
    world.Relaunch();
    Messenger::Broadcast("REQUEST_USE2LINEBURSTER");
    AchievementManager::GetAchievementWithID("Use2Lineburster")->SetState(STATE::ACHIEVED);
    EXPECT_EQ(BannerTitle(), "");
    EXPECT_FALSE(AchievementManager::IsAvailReward());
    EXPECT_EQ(AchievementManager::AchievedCount(), 1);
}

TEST(Achievements, TwoReachedTogetherAreAnnouncedOneAfterTheOther) {
    ProgressionWorld world;
    AppState::Get().notchTopHeight = 40;
    world.ClearLevels(1, 50);
    AchievementProgress::RequestForClear(50);
    world.Wait(1);
    EXPECT_EQ(AchievementManager::Instance()->banner->Owner().Children()[0]->GetRect()->AnchoredPosition().y,
              -145);
    // 2.9 seconds in, the first title still stands; at 3.1 the second has replaced it. Each
    // therefore gets about three seconds, and after 6.1 the banner is empty.
    world.Wait(1.9f);
    EXPECT_EQ(BannerTitle(), "Clear 50 level.");
    world.Wait(0.2f);
    EXPECT_EQ(BannerTitle(), "Perfect Clear 50 levels.");
    world.Wait(3);
    EXPECT_EQ(BannerTitle(), "");
}

TEST(Achievements, APerfectClearWaitsForTheStretchBeforeIt) {
    ProgressionWorld world;
    world.ClearLevels(1, 149);
    // Levels 1 to 100 all have their stars, yet this request achieves nothing while PerfectClear50
    // is still open.
    AchievementProgress::RequestForClear(99);
    EXPECT_THAT(Achieved(), ElementsAre());

    for (const int level : {601, 99, 149}) AchievementProgress::RequestForClear(level);
    // The list ends at 100 because level 150 has not been cleared, so the stretch up to it is
    // incomplete.
    EXPECT_THAT(Achieved(), ElementsAre("PerfectClear50", "PerfectClear100"));
}

TEST(Achievements, SavedProgressIsMarkedWithoutABanner) {
    ProgressionWorld world;
    world.ClearLevels(1, 100);
    // Two stars on level 70 spoil the perfect clear of 100, while Clear100 and PerfectClear50 stay
    // reached.
    world.ClearLevels(70, 70, 2);
    AchievementProgress::AchievementMigration();
    EXPECT_THAT(Achieved(), ElementsAre("Clear1", "Clear10", "Clear50", "Clear100", "PerfectClear50"));
    EXPECT_EQ(BannerTitle(), "");
}

TEST(Achievements, EachFamilyShowsItsOwnCount) {
    ProgressionWorld world;
    world.ClearLevels(1, 11, 2);
    // The counts differ from one another, so a family reading its neighbour's count would be
    // noticed.
    UserData::SetShootCount(150);
    UserData::SetUseBombCount(3);
    UserData::SetUseLineBursterCount(4);
    UserData::SetUseRainbowCount(6);
    UserData::SetUseFirecrackerCount(7);
    // The count stops at the target: 11 cleared levels show as 10/10 and 150 shots as 100/100. A
    // perfect clear counts stars, here 11 levels with 2 each, 22 of the 300 that 100 levels can
    // give.
    const std::pair<const char*, const char*> cases[] = {
        {"Clear10", "10/10"},         {"Clear50", "11/50"},      {"PerfectClear100", "22/300"},
        {"Shoot100", "100/100"},      {"Shoot1000", "150/1000"}, {"Use10Bomb", "3/10"},
        {"Use10Lineburster", "4/10"}, {"Use10Rainbow", "6/10"},  {"Use10Firecracker", "7/10"},
    };
    for (const auto& [id, expected] : cases) {
        const auto count = AchievementProgress::Of(AchievementManager::GetAchievementWithID(id)->Info());
        EXPECT_EQ(fmt::format("{}/{}", count.value, count.target), expected) << id;
    }
}

}  // namespace
