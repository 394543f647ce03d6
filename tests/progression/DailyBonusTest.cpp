/*
 * Checks the seven-day bonus, whose whole state is two stored dates: the first day of the cycle
 * and the day of the last reward. Tests store dates relative to today, then ask DailyBonus for the
 * current cycle, its stage and today's index in it. Clocks set forward or back, damaged dates and
 * dates from an older install all have to end in a usable cycle.
 */
#include "progression/bonus/DailyBonus.h"

#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "tests/progression/support/ProgressionWorld.h"

using testing::HasSubstr;
using testing::UnorderedElementsAre;
using enum BonusCycle::Stage;

namespace {

TEST(DailyBonus, TheTwoDatesDecideTheDayAndWhatItOffers) {
    ProgressionWorld world;
    const Date today = Date::Today();
    const struct {
        const char* name;
        // Days from today, negative for the past; the same goes for the day of the last reward.
        int start;
        int received;
        BonusCycle::Stage stage;
        // Counted from zero as today less the start, so a start at -4 gives 4. It is 0 where a
        // finished or unusable cycle gives way to a new one, and negative where the clock stands
        // before the start of a cycle whose reward still counts.
        int todayIndex;
    } cases[] = {
        {"day four was yesterday", -4, -1, Waiting, 4},
        {"day five was missed", -5, -2, Missed, 5},
        {"day seven was today", -6, 0, Received, 6},
        {"day seven was yesterday", -7, -1, Waiting, 0},
        {"day seven was long ago", -30, -24, Waiting, 0},
        {"the clock is before the last reward", 2, 3, Received, -2},
        {"the clock is before the first day", 3, -1, Waiting, 0},
        {"the clock is four weeks before the last reward", 26, 28, Received, -26},
    };
    for (const auto& [name, start, received, stage, todayIndex] : cases) {
        DailyBonus::Store({today + start, today + received});
        const BonusCycle cycle = DailyBonus::Current();
        EXPECT_EQ(cycle.StageOn(today), stage) << name;
        EXPECT_EQ(cycle.IndexOf(today), todayIndex) << name;
        // A missed day is due as well, since the player has to choose how to go on.
        EXPECT_EQ(DailyBonus::IsDue(), stage != Received) << name;
    }
}

TEST(DailyBonus, AWaitingRewardIsAlwaysOneOfTheSevenEvenAfterContinuing) {
    ProgressionWorld world;
    const Date today = Date::Today();
    for (int start = -12; start <= 12; ++start) {
        // Stops at yesterday, because a reward taken today would not be waiting. Rewards dated
        // before the start are among the pairs.
        for (int received = -12; received < 0; ++received) {
            DailyBonus::Store({today + start, today + received});
            // Continuing closes the gap that a missed day leaves, and storing the result checks
            // that it survives being read back.
            DailyBonus::Store(DailyBonus::Current().ContinuedOn(today));
            const BonusCycle cycle = DailyBonus::Current();
            ASSERT_EQ(cycle.StageOn(today), Waiting);
            ASSERT_THAT(cycle.IndexOf(today), testing::AllOf(testing::Ge(0), testing::Lt(7)));
        }
    }
}

// A clock once set years ahead and put right: the reward taken then counts as taken today, also for the play
// screen's offer, and the cycle goes on tomorrow.
TEST(DailyBonus, ARewardTakenYearsAheadCountsAsTakenToday) {
    ProgressionWorld world;
    // The reward was that of day three, index 2. Counted as taken today, it puts the start two
    // days back, so tomorrow has index 3. The reward 28 days ahead in the table above is not moved
    // like this.
    DailyBonus::Store({Date::Today() + 1000, Date::Today() + 1002});
    EXPECT_FALSE(DailyBonus::IsDue());
    world.PassDays(1);
    EXPECT_TRUE(DailyBonus::IsDue());
    EXPECT_EQ(DailyBonus::Current().StageOn(Date::Today()), Waiting);
    EXPECT_EQ(DailyBonus::Current().IndexOf(Date::Today()), 3);
}

TEST(DailyBonus, DamagedDatesAreLoggedAndBeginANewCycle) {
    ProgressionWorld world;
    // Well formed, but February has no 31st; the other date is no date at all.
    Preferences::SetString("DAILY_BONUS_START2", "20260231");
    Preferences::SetString("DAILY_BONUS_RECEIVE2", "soon");
    EXPECT_TRUE(DailyBonus::IsDue());
    EXPECT_EQ(DailyBonus::Current(), BonusCycle::StartingOn(Date::Today()));
    // One error for each date, although the dates have been asked for twice.
    EXPECT_THAT(world.TakeErrors(), UnorderedElementsAre(HasSubstr("20260231"), HasSubstr("soon")));
}

TEST(DailyBonus, OldDatesAreCarriedOverForNineDays) {
    const struct {
        const char* version;
        const char* oldStart;
        const char* start;
        // Without an old date of a reward taken, none was: no day of the old cycle is ticked.
        const char* received;
        // The world's today is 2 March 2026. A start on 21 February is 9 days old and is kept; one
        // on 20 February gives index 10, and one on 3 March gives -1. Both of those are reported
        // and replaced by a cycle starting today.
        std::vector<std::string> bugs;
    } cases[] = {
        {"1.8.2", "2/21/2026 9:00:00 AM", "20260221", "20260220", {}},
        {"1.8.2", "2/20/2026 9:00:00 AM", "20260302", "20260301", {"oldIndex=10,"}},
        {"1.8.2", "3/3/2026 9:00:00 AM", "20260302", "20260301", {"oldIndex=-1,"}},
        {"1.8.3", "2/21/2026 9:00:00 AM", "", "", {}},
    };
    for (const auto& [version, oldStart, start, received, bugs] : cases) {
        ProgressionWorld world(version);
        Preferences::SetString("DAILY_BONUS_START", oldStart);
        DailyBonus::DataMigration();
        EXPECT_EQ(Preferences::GetString("DAILY_BONUS_START2"), start) << oldStart;
        EXPECT_EQ(Preferences::GetString("DAILY_BONUS_RECEIVE2"), received) << oldStart;
        // The old key goes once it has been converted. An install from 1.8.3 is not converted, so
        // its old key stays and no new dates are written.
        EXPECT_EQ(Preferences::HasKey("DAILY_BONUS_START"), std::string_view(start).empty());
        EXPECT_EQ(world.TakeEvents("BUG"), bugs);
    }
}

}  // namespace
