/*
 * Plays the daily and weekly missions, the daily bonus, achievements and server gifts from end to
 * end, largely by moving the clock and restarting. The tests prepare state through PlayedGame's
 * settings, Preferences or UserData, click buttons by handler name, and check labels, item counts
 * and logged gains. Stored state outlives Restart, which is how progress that was saved is told
 * from progress that was merely shown. The first day's bonus is 50 coins, and coins gained also
 * feed a weekly mission, hence the 50/500 in several tests. Expected countdowns follow from the
 * exact start times, so the two must be changed together.
 */
#include <fmt/core.h>

#include "data/player/UserData.h"
#include "engine/draw/Drawable.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiRect.h"
#include "framework/native/NativeInterface.h"
#include "framework/pages/BRPageManager.h"
#include "framework/popups/BRPopupManager.h"
#include "progression/bonus/DailyBonus.h"
#include "progression/quests/DailyQuestBanner.h"
#include "progression/quests/DailyQuestManager.h"
#include "tests/e2e/support/LoopbackServer.h"
#include "tests/e2e/support/PlayedGame.h"

using testing::Contains;
using testing::Each;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using Ending = ScriptedAds::Ending;

namespace {

// The clock moves before the restart, so the game starts up at the new time. Negative hours set
// the clock back, and 0 is a plain restart.
void RestartAfter(PlayedGame& game, int hours) {
    game.Run(fmt::format("clock {}", hours));
    game.Restart();
}

// Twelve red bubbles finish the first quest.
void StoreTodaysQuests() {
    // Slashes part the three quests. In each the third number is the goal and the fourth the count
    // so far, so the first stands at 68/80 and needs 80 - 68 = 12 more.
    Preferences::SetString("DAILY_QUEST", "0,0,80,68,0/0,1,120,0,0/7,-1,1,0,0");
    Preferences::SetString("DAILY_QUEST_DATE2", Date::Today().ToString());
}

// The first quest of that day is finished and waits to be claimed.
void StoreFinishedQuest(Date day) {
    Preferences::SetString("DAILY_QUEST", "0,0,80,80,0/0,1,120,0,0/7,-1,1,0,0");
    Preferences::SetString("DAILY_QUEST_DATE2", day.ToString());
}

// Needs the bonus dialog to be open with its reward ready. It returns only when no dialog is left,
// so the caller can click buttons of the page straight away.
void TakeBonus(PlayedGame& game, std::string_view button = "OnClickReward") {
    game.Click("OnClickClaim");
    game.Click(button);
    game.WaitUntil("the bonus to close", [&] { return game.Dialogs().empty(); });
}

// Starts from the page, not from an open dialog; callers that have one open close it first.
void OpenWeeklies(PlayedGame& game) {
    game.Click("OnClickDailyQuestPopup");
    game.Click("OnClickWeeklies");
}

TEST(Missions, ADailyQuestIsCountedCommittedAndClaimed) {
    PlayedGame game({.cleared = 22});
    StoreTodaysQuests();
    // With today's bonus marked as received, its dialog does not come up ahead of the level.
    DailyBonus::MarkReceived(Date::Today());
    game.Play(23);
    game.Run("shoot 90");
    game.Await("ClearPopup");
    game.Wait(1);
    // The shot takes twelve red bubbles: 68 + 12 = 80.
    EXPECT_THAT(game.Labels(), IsSupersetOf({"+12", "80/80"}));

    // The reward is claimed after a restart, so the finished count must have been saved when the
    // level was cleared.
    game.Restart();
    const int coins = game.Count("Coin");
    game.Click("OnClickDailyQuestPopup");
    game.Click("OnClickGet");
    game.Await("DailyQuestPopup");
    EXPECT_EQ(game.Count("Coin"), coins + 10);
    EXPECT_THAT(game.Sent("Gain").back(), HasSubstr("From=DailyQuest_0,"));
    EXPECT_FALSE(game.CanTap("OnClickGet"));
    game.Click("OnClickWeeklies");
    // The claim feeds the weeklies too: one mission of ten, and its 10 coins of 500.
    EXPECT_THAT(game.Labels(), IsSupersetOf({"1/10", "10/500"}));

    RestartAfter(game, 24);
    game.Click("OnClickDailyQuestPopup");
    // A day later the goals of 80 and 120 stand at zero again.
    EXPECT_THAT(game.Labels(), IsSupersetOf({"0/80", "0/120"}));
}

TEST(Missions, ALevelThatIsLeftCommitsNothing) {
    PlayedGame game(
        {.cleared = 22,
         .boards = {{23, {.text = "G G G G G G G G G G G / R R R R R R R R R R", .colors = {0}}}}});
    StoreTodaysQuests();
    DailyBonus::MarkReceived(Date::Today());
    game.Play(23);
    game.Run("shoot 90");
    // Waits until the count is on the screen, so that the restart really has something uncommitted
    // to drop.
    game.WaitUntil("the count", [&] { return testing::Value(game.Labels(), Contains("+11")); });

    game.Restart();
    game.Click("OnClickDailyQuestPopup");
    EXPECT_THAT(game.Labels(), Contains("68/80"));
}

TEST(Missions, IceThatABombTakesCountsOnceAndItsColourOnce) {
    // The bomb takes all five bubbles. Three plain and two iced ones make 5 of the colour, and the
    // iced ones make 2 of the ice quest; counting ice twice would show 4/80, and its colour twice
    // 7/80.
    PlayedGame game({.cleared = 22,
                     .coins = 1000,
                     .boards = {{23, {.text = ". . . . P P P / . . . . Ice:P Ice:P", .colors = {4, 2}}}}});
    Preferences::SetString("DAILY_QUEST", "0,4,80,0,0/13,-1,80,0,0/7,-1,1,0,0");
    Preferences::SetString("DAILY_QUEST_DATE2", Date::Today().ToString());
    DailyBonus::MarkReceived(Date::Today());
    game.Play(23);
    game.Click("OnClickBomb");
    game.Click("OnClickItem");
    game.Run("shoot 90");
    game.Await("ClearPopup");
    game.Wait(1);
    EXPECT_THAT(game.Labels(), IsSupersetOf({"5/80", "+5", "2/80", "+2", "1/1", "+1"}));
}

TEST(Missions, TheDaysFirstLevelCountsOnABannerBelowTheMovesAndUnderDialogs) {
    for (const Vec2 size : {Vec2(640, 1136), Vec2(540, 1200), Vec2(768, 1024)}) {
        SCOPED_TRACE(size.x);
        PlayedGame game({.cleared = 22, .host = {.screen = {.size = size}}});
        game.Play(23);
        // Counts one bubble of the first quest's own colour directly, so the banner appears
        // whichever quests the day has drawn. The rest of the test needs that banner, hence the
        // assertion.
        ASSERT_GE(DailyQuestManager::Collect(BubbleType::Normal, DailyQuestManager::DailyQuests()[0].color),
                  0);
        game.Wait(0.5);
        const Object& banner = DailyQuestManager::Instance()->banner->Owner();
        const Object& moves = *Brindle::BRPageManager::CurrentPage()->Owner().Find("movesBox");
        // Measured from the lower edge of the moves box down to the upper edge of the banner, as y
        // grows upwards. A negative gap is an overlap, of which less than one unit is let through.
        const float gap = moves.GetRect()->ScreenBounds().min.y - banner.GetRect()->ScreenBounds().max.y;
        EXPECT_THAT(gap, testing::AllOf(testing::Gt(-1), testing::Lt(40)));

        game.Click("OnClickPause");
        const DrawState below = DrawState::Of(banner);
        const DrawState above = DrawState::Of(Brindle::BRPopupManager::CurrentPopup()->Owner());
        // The lower order is drawn first, so the dialog covers the banner.
        EXPECT_LT(below.order, above.order);
    }
}

TEST(Missions, OnlyAWatchedVideoRerollsAQuest) {
    for (const Ending ads : {Ending::Complete, Ending::Skip, Ending::Fail, Ending::None}) {
        PlayedGame game({.cleared = 22, .ads = ads});
        StoreTodaysQuests();
        game.Restart();
        game.Click("OnClickDailyQuestPopup");
        // The last row's button is the topmost.
        game.Click("OnClickRefresh");
        // With no video to show, an alert lies on top; in the other endings the missions are in
        // front again, whether or not the quest was changed.
        EXPECT_EQ(game.Dialogs().back(), ads == Ending::None ? "AlertPopup" : "DailyQuestPopup");

        game.Restart();
        game.Click("OnClickDailyQuestPopup");
        // Read after a restart, so a new quest must have been saved too. The bomb quest may be
        // gone only after a complete video, while the first quest keeps its 68 in all four
        // endings.
        EXPECT_EQ(testing::Value(game.Labels(), Contains("Use 1 Bomb item.")), ads != Ending::Complete);
        EXPECT_THAT(game.Labels(), Contains("68/80"));
    }
}

TEST(Missions, TheWeekTurnsOnMondayAndNoSooner) {
    // From a Wednesday at half past ten, `clockChange` is what the wall clock does on the Sunday morning.
    const struct {
        // The weeks differ in what they cross: nothing special, New Year, a clock put forward, and
        // a clock put back.
        Date wednesday;
        int clockChange;
    } cases[] = {
        {Date::Of(2026, 3, 4), 0},
        {Date::Of(2025, 12, 31), 0},
        {Date::Of(2026, 3, 25), +1},
        {Date::Of(2026, 10, 21), -1},
    };
    for (const auto& [wednesday, clockChange] : cases) {
        SCOPED_TRACE(wednesday.ToString());
        PlayedGame game({.cleared = 22, .host = {.now = DateTime::Of(wednesday, 10, 30)}});
        game.Click("OnClickDailyBonusPopup");
        TakeBonus(game);

        // Wednesday 10:30 plus 88 hours is Sunday 02:30.
        RestartAfter(game, 3 * 24 + 16);
        RestartAfter(game, clockChange);
        // Takes the clock change out again, so the cases all arrive at Sunday 23:30: 02:30 + 1 +
        // 20 or 02:30 - 1 + 22. Half an hour is then left of the week, shown as 00d 00h.
        RestartAfter(game, 21 - clockChange);
        OpenWeeklies(game);
        EXPECT_THAT(game.Labels(), IsSupersetOf({"50/500", "Refresh Timer: 00d 00h"}));

        game.Click("OnClickClose");
        // Monday 00:30, reached without a restart, so the running game itself has to notice the
        // new week. Six days and 23.5 hours remain.
        game.Run("clock 1");
        OpenWeeklies(game);
        EXPECT_THAT(game.Labels(), IsSupersetOf({"0/500", "Refresh Timer: 06d 23h"}));
    }
}

TEST(Missions, AWeekIsToldByItsYearAsWellAsItsNumber) {
    const Date wednesday = Date::Of(2027, 2, 10);
    // Across New Year: week 52 begins on the last day of 2029, and 2030 has no week 0.
    const Date weekFiftyTwo = Date::Of(2030, 1, 2);
    const Date weekOne = Date::Of(2030, 1, 9);
    // The player takes the bonus on a Wednesday and starts again at half past ten on another day. Beside the
    // week's text the preferences hold its Monday "as written", "none" (a text of an earlier release) or the
    // Monday of another week (a save cut short between the user file and the preferences).
    const struct {
        Date taken;
        std::string_view monday;
        Date day;
        // Labels that must be among those shown; others may stand beside them. For the first case
        // the week ends on Monday 15 February at midnight, 13.5 hours after Sunday 10:30, hence
        // 00d 13h.
        std::vector<std::string> shown;
    } cases[] = {
        {wednesday, "as written", Date::Of(2027, 2, 14), {"50/500", "Refresh Timer: 00d 13h"}},
        // The clock set back four weeks: the week is kept, and counts down to its own end.
        {wednesday, "as written", Date::Of(2027, 1, 13), {"50/500", "Refresh Timer: 32d 13h"}},
        {wednesday, "none", Date::Of(2027, 2, 14), {"50/500"}},
        {wednesday, "none", Date::Of(2027, 1, 13), {"50/500", "Refresh Timer: 32d 13h"}},
        {wednesday, "as written", Date::Of(2028, 1, 19), {"0/500"}},  // its number is then three weeks ahead
        {wednesday, "as written", Date::Of(2028, 2, 9), {"0/500"}},   // the same number
        {wednesday, "as written", Date::Of(2029, 2, 7), {"0/500"}},
        {weekOne, "as written", Date::Of(2029, 12, 26), {"50/500", "Refresh Timer: 18d 13h"}},
        {weekOne, "none", Date::Of(2029, 12, 26), {"50/500", "Refresh Timer: 18d 13h"}},
        {weekFiftyTwo, "none", Date::Of(2030, 1, 7), {"0/500"}},
        // The user file holds the week, the preferences the Monday before it; and the other way round.
        {wednesday, "20270201", Date::Of(2027, 2, 14), {"50/500"}},
        {wednesday, "20270215", Date::Of(2027, 2, 15), {"0/500"}},
    };
    for (const auto& [taken, monday, day, shown] : cases) {
        SCOPED_TRACE(fmt::format("from {} to {}, Monday {}", taken.ToString(), day.ToString(), monday));
        PlayedGame game({.cleared = 22, .coins = 0, .host = {.now = DateTime::Of(taken, 10, 30)}});
        game.Click("OnClickDailyBonusPopup");
        TakeBonus(game);
        // The stored Monday is altered after the bonus has written it and before the restart reads
        // it; "as written" leaves it alone.
        if (monday == "none")
            Preferences::DeleteKey("WEEKLY_QUEST_MONDAY");
        else if (monday != "as written")
            Preferences::SetString("WEEKLY_QUEST_MONDAY", monday);

        // The difference is taken from midnight to midnight, so it is a whole number of days and
        // the clock still reads half past ten. It is negative when the day lies before the one on
        // which the bonus was taken.
        RestartAfter(game, static_cast<int>((DateTime::Of(day) - DateTime::Of(taken)) / DateTime::kHour));
        OpenWeeklies(game);
        EXPECT_THAT(game.Labels(), IsSupersetOf(shown));
    }
}

TEST(Missions, AFinishedMissionOutlivesAClockSetBackAndForwardAgain) {
    // A change of time zone, a day, a week and four weeks.
    for (const int hours : {1, 24, 7 * 24, 4 * 7 * 24}) {
        SCOPED_TRACE(hours);
        PlayedGame game(
            {.cleared = 22, .coins = 0, .host = {.now = DateTime::Of(Date::Of(2027, 2, 10), 0, 30)}});
        StoreFinishedQuest(Date::Of(2027, 2, 10));

        RestartAfter(game, -hours);
        game.Click("OnClickDailyQuestPopup");
        // The clock now stands before the quests' own day, yet they must be kept and not replaced
        // by a new set.
        EXPECT_THAT(game.Labels(), IsSupersetOf({"Pop 80 Red bubbles.", "80/80", "Use 1 Bomb item."}));
        // The timer runs to the end of the quests' own day. From 00:30 that is just under 23h 30m,
        // plus the hours set back: 24h 29m for one hour, 695h 29m for four weeks.
        EXPECT_THAT(game.Labels(), Contains(fmt::format("Refresh Timer: {}h 29m", hours + 23)));
        game.Click("OnClickClose");

        RestartAfter(game, hours);
        game.Click("OnClickDailyQuestPopup");
        EXPECT_THAT(game.Labels(), IsSupersetOf({"Pop 80 Red bubbles.", "80/80", "Refresh Timer: 23h 29m"}));
        game.Click("OnClickGet");
        game.Await("DailyQuestPopup");
        // The player began with no coins, so exactly one reward of 10 has been paid.
        EXPECT_EQ(game.Count("Coin"), 10);
    }
}

TEST(Missions, TheDialogTurnsToTheNewDayOrWeekWhileItIsOpen) {
    const Date wednesday = Date::Of(2027, 2, 10);
    const Date sunday = Date::Of(2027, 2, 14);
    // The tab shown over midnight, and the one that the player turns to after it.
    const struct {
        const char* name;
        Date day;
        // Null in either of these two leaves the tab as it is.
        const char* during;
        const char* after;
        std::vector<std::string> before;
        std::vector<std::string> turned;
    } cases[] = {
        {"the dailies at midnight",
         wednesday,
         nullptr,
         nullptr,
         {"80/80", "Refresh Timer: 00h 00m"},
         {"0/80", "Refresh Timer: 23h 59m"}},
        {"the weeklies on Monday",
         sunday,
         "OnClickWeeklies",
         nullptr,
         {"50/500", "Refresh Timer: 00d 00h"},
         {"0/500", "Refresh Timer: 06d 23h"}},
        {"the dailies seen again after midnight",
         wednesday,
         "OnClickWeeklies",
         "OnClickDailes",
         {"Refresh Timer: 04d 00h"},
         {"0/80", "Refresh Timer: 23h 59m"}},
    };
    for (const auto& [name, day, during, after, before, turned] : cases) {
        SCOPED_TRACE(name);
        // One minute before midnight, so the wait of 60 seconds below carries the open dialog into
        // the next day. From Wednesday the week has four days and that minute left, shown as 04d
        // 00h.
        PlayedGame game({.cleared = 22, .coins = 0, .host = {.now = DateTime::Of(day, 23, 59, 0)}});
        game.Click("OnClickDailyBonusPopup");
        TakeBonus(game);
        StoreFinishedQuest(day);
        game.Restart();

        game.Click("OnClickDailyQuestPopup");
        if (during) game.Click(during);
        EXPECT_THAT(game.Labels(), IsSupersetOf(before));
        game.Wait(60);
        if (after) game.Click(after);
        EXPECT_THAT(game.Labels(), IsSupersetOf(turned));
        // The finished quest of the old day must not linger, on whichever tab the dialog stands.
        EXPECT_THAT(game.Labels(), Not(Contains("80/80")));
        EXPECT_EQ(Preferences::GetString("DAILY_QUEST_DATE2"), (day + 1).ToString());
    }
}

TEST(Missions, AMissionClaimedAsTheDayTurnsIsMarkedClaimedOnItsOwnDay) {
    const Date day = Date::Of(2027, 2, 10);
    // The reward is taken a little later each time, until the dialog has turned to the next day before it.
    for (double beforeClaim = 0; beforeClaim < 3; beforeClaim += 0.15) {
        SCOPED_TRACE(beforeClaim);
        PlayedGame game({.cleared = 22, .coins = 0, .host = {.now = DateTime::Of(day, 23, 59, 57)}});
        StoreFinishedQuest(day);
        game.Click("OnClickDailyQuestPopup");
        game.Wait(beforeClaim);
        // The dialog has already turned to the new day, whose quests are unfinished, so later
        // delays have nothing left to claim.
        if (!game.CanTap("OnClickGet")) break;
        game.Run("tap OnClickGet");
        game.Await("DailyQuestPopup");
        game.Wait(1);
        EXPECT_EQ(game.Count("Coin"), 10);
        EXPECT_EQ(Preferences::GetString("DAILY_QUEST_DATE2"), (day + 1).ToString());
        // The quests are the new day's by now. A claim marked on them instead of on the old day's
        // quest would leave a reward here that is not 0.
        EXPECT_THAT(DailyQuestManager::DailyQuests(), Each(Field(&DailyQuestData::reward, 0)));
    }
}

TEST(Missions, AWeeklyRewardIsPaidOnceEvenWhenThePlayerQuitsDuringIt) {
    PlayedGame game({.cleared = 22, .coins = 0});
    UserData::SetWeeklyQuestInfo("8/0,0,0/1,0,0/2,0,0/3,0,0/4,0,0/6,0,0/7,1,0/8,0,0");
    game.Restart();
    OpenWeeklies(game);
    game.Click("OnClickGet");
    // The reward is still being presented, so the restart that follows is a quit in the middle of
    // it.
    EXPECT_EQ(game.Dialogs().back(), "RewardPopup");

    game.Restart();
    OpenWeeklies(game);
    // The coins were saved before the dialog was closed, and the claim with them: 20 are there,
    // and the button cannot be used a second time.
    EXPECT_EQ(game.Count("Coin"), 20);
    EXPECT_THAT(game.Labels(), Contains("1/8"));
    EXPECT_FALSE(game.CanTap("OnClickGet"));
}

TEST(Missions, TheRewardAlarmLeadsToThemOnlyFromLevel21) {
    for (const int cleared : {11, 22}) {
        PlayedGame game({.cleared = cleared});
        game.Play(cleared + 1);
        game.Click("OnClickRewardAlarmPopup");
        game.Click("OnClickMissionWeeklies");
        // Level 21 is reached with 20 cleared, so 11 cleared gives the notice about the lock and
        // 22 opens the weeklies.
        EXPECT_THAT(game.Labels(), Contains(cleared < 20 ? "Missions - Weeklies\nUnlock Lv.21" : "Weeklies"));
        game.Back();
        game.Wait(0.5);
        // Back from the notice leaves no dialog, while back from the weeklies leaves one open.
        EXPECT_EQ(game.Dialogs().size(), cleared < 20 ? 0u : 1u);
    }
}

TEST(Bonus, SevenDaysPayInTurnAndTheEighthBeginsAgain) {
    PlayedGame game({.cleared = 11, .ads = Ending::Complete});
    // One entry for each day in turn. The seventh goes through the video button, which needs the
    // ads to complete and logs its gain under another name; the eighth pays the first day's 50
    // coins again.
    const std::tuple<const char*, const char*> days[] = {
        {"OnClickReward", "From=DailyBonus,ItemID=Coin,Count=50,"},
        {"OnClickReward", "ItemID=Bomb,Count=1,"},
        {"OnClickReward", "ItemID=Rainbow,Count=1,"},
        {"OnClickReward", "ItemID=Bomb,Count=1,"},
        {"OnClickReward", "ItemID=LineBurster,Count=1,"},
        {"OnClickReward", "ItemID=Firecracker,Count=1,"},
        {"OnClickDoubleReward", "From=DailyBonus_Video,ItemID=Coin,Count=300,"},
        {"OnClickReward", "ItemID=Coin,Count=50,"},
    };
    for (const auto& [button, gain] : days) {
        game.Run("open 12");
        game.Await("DailyBonusPopup");
        // Back must not close the bonus: TakeBonus can only claim if the dialog is still there.
        game.Run("back\nwait 1");
        TakeBonus(game, button);
        EXPECT_THAT(game.Sent("Gain").back(), HasSubstr(gain));
        RestartAfter(game, 24);
    }
}

TEST(Bonus, AMissedDayStartsOverOrIsMadeUpForByAVideo) {
    // Starting over pays the first day's coins again, while the video carries the cycle on to the
    // second day's bomb.
    for (const auto& [button, gain] :
         {std::pair{"OnClickRestart", "ItemID=Coin,"}, {"OnClickContinue", "ItemID=Bomb,"}}) {
        PlayedGame game({.cleared = 11, .ads = Ending::Complete});
        game.Click("OnClickDailyBonusPopup");
        TakeBonus(game);

        RestartAfter(game, 3 * 24);
        game.Click("OnClickDailyBonusPopup");
        // After a gap of three days the reward stays locked until the player has chosen one of the
        // two ways on.
        EXPECT_FALSE(game.CanTap("OnClickClaim"));
        game.Click(button);
        TakeBonus(game);
        EXPECT_THAT(game.Sent("Gain").back(), HasSubstr(gain));
    }
}

TEST(Bonus, TheCountdownGivesWayToTheNextRewardAtMidnight) {
    PlayedGame game({.cleared = 11, .host = {.now = DateTime::Of(Date::Of(2026, 3, 2), 23, 59)}});
    game.Click("OnClickDailyBonusPopup");
    TakeBonus(game);
    game.Click("OnClickDailyBonusPopup");
    // Less than a minute is left to midnight, so only the seconds are not zero.
    EXPECT_THAT(game.Labels(), Contains(testing::StartsWith("00:00:")));
    EXPECT_FALSE(game.CanTap("OnClickClaim"));
    game.Wait(60);
    // The dialog was never closed, so it has to offer the second day's reward by itself.
    TakeBonus(game);
    EXPECT_THAT(game.Sent("Gain").back(), HasSubstr("ItemID=Bomb,"));
}

TEST(Bonus, ARewardTakenAcrossMidnightCountsForTheDayThatTheDialogShowed) {
    // The dialog is opened, the clock passes midnight, one way or the other, and the reward is taken.
    const struct {
        const char* name;
        DateTime opened;
        int clockChange;
    } cases[] = {
        {"forwards", DateTime::Of(Date::Of(2027, 2, 10), 23, 30), +1},
        {"backwards", DateTime::Of(Date::Of(2027, 2, 11), 0, 30), -1},
    };
    for (const auto& [name, opened, clockChange] : cases) {
        SCOPED_TRACE(name);
        PlayedGame game({.cleared = 30, .coins = 0, .host = {.now = opened}});
        game.Click("OnClickDailyBonusPopup");
        game.Run(fmt::format("clock {}", clockChange));
        TakeBonus(game);
        EXPECT_EQ(game.Count("Coin"), 50);

        // On the later of the two days, the next day of the cycle comes only after that one.
        RestartAfter(game, clockChange < 0 ? 1 : 0);
        game.Click("OnClickDailyBonusPopup");
        EXPECT_EQ(game.CanTap("OnClickClaim"), clockChange > 0);
        if (clockChange < 0) {
            EXPECT_THAT(game.Labels(), Contains(testing::StartsWith("23:")));
            game.Click("OnClickClose");
            RestartAfter(game, 24);
            game.Click("OnClickDailyBonusPopup");
        }
        TakeBonus(game);
        EXPECT_EQ(game.Count("Coin"), 50);
        // The coins are still 50 and there is one bomb, so the cycle moved on by a single day in
        // both directions.
        EXPECT_EQ(game.Count("Bomb"), 1);
    }
}

TEST(Bonus, ADayWhoseRewardWasNeverTakenIsMissedNotTicked) {
    PlayedGame game(
        {.cleared = 21, .coins = 100, .host = {.now = DateTime::Of(Date::Of(2027, 2, 10), 9, 30)}});
    game.Click("OnClickDailyBonusPopup");
    // The reward is ready but is left unclaimed; opening the dialog must not count as taking it.
    EXPECT_TRUE(game.CanTap("OnClickClaim"));

    RestartAfter(game, 24);
    game.Click("OnClickDailyBonusPopup");
    EXPECT_THAT(game.Labels(), Contains("Oh no, you missed a day!"));
    EXPECT_FALSE(game.CanTap("OnClickClaim"));
    game.Click("OnClickRestart");
    TakeBonus(game);
    EXPECT_THAT(game.Sent("Gain").back(), HasSubstr("ItemID=Coin,Count=50,"));
    // The 100 coins at the start and the first day's 50, paid once.
    EXPECT_EQ(game.Count("Coin"), 150);
}

TEST(Bonus, AClockPutRightFromYearsAheadHoldsTheBonusAndTheMissionsBackOnlyTillMidnight) {
    const DateTime yearsAhead = DateTime::Of(Date::Of(2030, 6, 10), 10, 0);
    const DateTime putRight = DateTime::Of(Date::Of(2027, 2, 10), 10, 0);
    PlayedGame game({.cleared = 22, .coins = 0, .host = {.now = yearsAhead}});
    game.Click("OnClickDailyBonusPopup");
    TakeBonus(game);
    StoreFinishedQuest(yearsAhead.GetDate());

    // Both times are at ten o'clock, so this is a whole number of days, and a negative one.
    RestartAfter(game, static_cast<int>((putRight - yearsAhead) / DateTime::kHour));
    game.Click("OnClickDailyBonusPopup");
    // Only the rest of the day has to be waited out, 14 hours less the seconds already played, and
    // not the years up to the stored date.
    EXPECT_THAT(game.Labels(), Contains(testing::StartsWith("13:59:")));
    game.Click("OnClickClose");
    game.Click("OnClickDailyQuestPopup");
    // The finished quest is kept here as well, but its timer runs to the coming midnight. With the
    // clock set back four weeks at most, as in the test above, it ran to the end of the quest's
    // own day.
    EXPECT_THAT(game.Labels(), IsSupersetOf({"80/80", "Refresh Timer: 13h 59m"}));
    game.Click("OnClickGet");
    game.Await("DailyQuestPopup");
    game.Click("OnClickClose");

    RestartAfter(game, 24);
    game.Click("OnClickDailyBonusPopup");
    TakeBonus(game);
    EXPECT_EQ(game.Count("Bomb"), 1);
    game.Click("OnClickDailyQuestPopup");
    EXPECT_THAT(game.Labels(), Not(Contains("80/80")));
    // 50 from the first bonus and 10 from the quest; the second bonus was a bomb and adds no
    // coins.
    EXPECT_EQ(game.Count("Coin"), 60);
}

TEST(Awards, TheFirstClearIsAnnouncedAndPaidOnce) {
    PlayedGame game;
    game.Run("dismiss\nshoot 90");
    game.Await("ClearPopup");
    EXPECT_THAT(game.Labels(), Contains("Welcome to Fizzwick"));

    game.Restart();
    const int coins = game.Count("Coin");
    game.Click("OnClickAchievement");
    // One of the 38 is reached, and it can still be claimed after a restart.
    EXPECT_THAT(game.Labels(), IsSupersetOf({"1/38", "Welcome to Fizzwick"}));
    game.Click("OnClickGet");
    game.Back();
    game.Await("AchievementPopup");
    EXPECT_EQ(game.Count("Coin"), coins + 10);
    // Once claimed, the entry leaves the list, and after another restart there is still nothing to
    // claim.
    EXPECT_THAT(game.Labels(), Not(Contains("Welcome to Fizzwick")));

    game.Restart();
    game.Click("OnClickAchievement");
    EXPECT_FALSE(game.CanTap("OnClickGet"));
}

TEST(Gifts, TwoFromTheServerAreEachGrantedOnce) {
    // Declared before the game, so it is destroyed after it and can answer for as long as the game
    // runs.
    LoopbackServer server;
    PlayedGame game({.cleared = 11, .coins = 0, .remoteUrl = server.Url()});
    // The gift carries this player's own identifier. Doubled braces in the format stand for single
    // ones in the JSON.
    const auto gift = [](int number, int coins) {
        return fmt::format(
            R"({{"adid":"{}","giftNumber":"{}","dueDate":"20260310","items":[{{"name":"Coin","amount":{}}}]}})",
            Brindle::NativeInterface::AdvertiserIdentifier(), number, coins);
    };
    server.SetBody(fmt::format(R"({{"gift":[{},{}]}})", gift(1, 500), gift(2, 30)));

    // Both gifts are in the same answer, yet one start grants one of them: 500 first, then 500 +
    // 30 = 530.
    for (const int total : {500, 530}) {
        RestartAfter(game, 13);
        game.Await("GiftPopup");
        game.Click("OnClickReward");
        game.Wait(3);
        EXPECT_THAT(game.Dialogs(), IsEmpty());
        EXPECT_EQ(game.Count("Coin"), total);
    }
    // The server still sends both, so no dialog now means that the game remembers which gifts it
    // has granted.
    RestartAfter(game, 13);
    game.Wait(2);
    EXPECT_THAT(game.Dialogs(), IsEmpty());
}

}  // namespace
