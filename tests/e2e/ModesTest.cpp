/*
 * Plays the time attack and the treasure hunt, which begin at level 101, through whole runs,
 * fails, restarts and changes of day and week. Both modes keep their state in UserData as text
 * that the tests read with patterns and sometimes write, followed by a restart so that the game
 * takes it up. The driver's clock command moves the calendar, and the waits let the game's own
 * time run. Small helpers go from the map into a mode and clear a level or a stage.
 */
#include <fmt/core.h>

#include <regex>

#include "board/grid/BubbleGrid.h"
#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "data/levels/LevelManager.h"
#include "data/player/UserData.h"
#include "engine/core/Object.h"
#include "engine/storage/Preferences.h"
#include "platform/system/Folders.h"
#include "progression/modes/TimeAttackHelper.h"
#include "progression/modes/TreasureHuntHelper.h"
#include "progression/modes/TreasureHuntRules.h"
#include "progression/quests/WeeklyQuestManager.h"
#include "puzzle/PuzzleCtrl.h"
#include "tests/e2e/support/PlayedGame.h"
#include "tutorial/TutorialInfo.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

namespace {

// On level 101, where both modes begin.
PlayedGame::Options Veteran() {
    // Six packages give 120 levels, so level 101 exists. Starting without coins makes a later
    // count equal to what was earned.
    return {.cleared = 100, .coins = 0, .packages = 6};
}

bool IsShown(std::string_view name) {
    return World::Current().Root().Find(name)->IsActiveInHierarchy();
}

void Visit(PlayedGame& game, std::string_view mapButton) {
    // Dialogs such as the hunt's announcement may come up shortly after the map does. The half
    // second lets them appear, so that they are closed before the button is tapped.
    game.Await("LevelPage");
    game.Wait(0.5);
    game.CloseDialogs();
    game.Click(mapButton);
}

void RestartAndVisit(PlayedGame& game, std::string_view mapButton) {
    game.Restart();
    Visit(game, mapButton);
}

void AwaitLevel(PlayedGame& game, const LevelData& level) {
    // The number is checked along with the page because a run goes from level to level without
    // leaving PlayPage.
    game.WaitUntil("the level",
                   [&] { return game.Page() == "PlayPage" && game.Number("level") == level.levelNumber; });
}

void ClearLevel(PlayedGame& game, const LevelData& level) {
    AwaitLevel(game, level);
    // One shot is enough because the boards of these tests are cleared by a ball straight up. In a
    // run the next level then follows by itself.
    game.Run("dismiss\nshoot 90");
}

TEST(Modes, BeginWhenTheHundredthLevelIsCleared) {
    PlayedGame game({.cleared = 99, .packages = 6});
    EXPECT_THAT(game.Labels(), Contains("Lv.101").Times(2));
    // Before level 100 is cleared nothing is drawn for either mode.
    EXPECT_TRUE(ModeText::IsBlank(UserData::TimeAttackReward() + UserData::TreasureHuntReward()));

    game.Play(100);
    game.Run("shoot 90");
    game.Restart();
    game.Await("TreasureHuntPopup");
    // The game starts on a Monday at 10:00, so 13 hours and some 59 minutes are left of the day,
    // and six whole days of the week after it.
    EXPECT_THAT(game.Labels(), testing::AllOf(Contains("6Days"), Contains(MatchesRegex("13:5.:.."))));
    game.Click("OnClickPlay");
    EXPECT_EQ(game.Page(), "TreasureHuntLevelPage");
}

TEST(Modes, ADamagedRecordIsLoggedAndDrawnAnew) {
    PlayedGame game(Veteran());
    game.expectsFaults = true;
    // Level 121 lies beyond the 120 levels of six packages, which spoils the record. Its three
    // attempts are marked as spent, so the 3 remaining below prove that the record was replaced
    // and not repaired in part.
    UserData::SetTimeAttackReward("2026/3/2/3/150/5,0/10,0/121,0");
    UserData::SetTreasureHuntReward("2026/8/0/oops");
    RestartAndVisit(game, "OnClickTimeAttack");
    EXPECT_THAT(game.Labels(), Contains("Remaining attempts: 3"));
    EXPECT_THAT(UserData::TreasureHuntReward(), MatchesRegex("2026/8/0/[0-9]+,1(/[0-9]+,0){8}"));
    EXPECT_THAT(game.Host().Errors(),
                ElementsAre(HasSubstr("TreasureHuntReward"), HasSubstr("TimeAttackReward")));
}

TEST(TimeAttack, AWholeRunEarnsThreeBoxesThatPayOnce) {
    PlayedGame game(Veteran());
    Visit(game, "OnClickTimeAttack");
    EXPECT_THAT(game.Labels(), Contains("Clear 3 levels in a row within 150 seconds\nand get 3 rewards."));
    // This box is not won yet, so the tap must pay nothing.
    game.Click("RewardBox1");
    game.Click("OnClickStart");
    for (int i = 0; i < 3; ++i) ClearLevel(game, TimeAttackHelper::GetLevel(i));
    game.CloseDialogs();
    game.Await("TimeAttackPage");
    // The record holds the date, the attempts used, the seconds of a run and three levels with
    // their boxes. A box is 0 before it is won, 1 when it is won and 2 once it is paid. Winning
    // alone pays no coins.
    EXPECT_THAT(UserData::TimeAttackReward(), MatchesRegex("2026/3/2/1/150(/[0-9]+,1){3}"));
    EXPECT_EQ(game.Count(ItemId::kCoin), 0);

    // While the second box opens, the other taps and the back key must do nothing. Its 20 coins
    // are paid once, although it is tapped three times.
    game.Run(
        "tap RewardBox2\ntap RewardBox2\ntap RewardBox1\ntap OnClickStart\nback\nwait 4\ntap "
        "RewardBox2\nwait 4");
    EXPECT_EQ(game.Page(), "TimeAttackPage");
    EXPECT_EQ(game.Count(ItemId::kCoin), 20);

    // The app ends while the coin is in the air.
    game.Run("tap RewardBox3\nwait 2.4");
    RestartAndVisit(game, "OnClickTimeAttack");
    // The third box was paid before the app ended, so tapping it again adds nothing. With the
    // first box the sum is 20 + 30 + 10 = 60.
    game.Run("tap RewardBox3\nwait 4\ntap RewardBox1\nwait 4");
    EXPECT_EQ(game.Count(ItemId::kCoin), 60);
    EXPECT_THAT(game.Labels(), Contains("60"));

    game.Click("OnClickStart");
    for (int i = 0; i < 3; ++i) ClearLevel(game, TimeAttackHelper::GetLevel(i));
    game.Restart();
    // The second run leaves the boxes paid. One attempt remains, but the badge on the map stays
    // off as there is nothing more to win.
    EXPECT_THAT(UserData::TimeAttackReward(), MatchesRegex("2026/3/2/2/150(/[0-9]+,2){3}"));
    EXPECT_FALSE(IsShown("timeAttackNoti"));
}

TEST(TimeAttack, ThreeAttemptsADayHoweverTheyEnd) {
    PlayedGame game(Veteran());
    Visit(game, "OnClickTimeAttack");
    game.Click("OnClickStart");
    ClearLevel(game, TimeAttackHelper::GetLevel(0));
    // A run lasts 150 seconds, so 160 outlast it. The box of the level cleared in time is kept.
    game.Wait(160);
    EXPECT_THAT(game.Labels(), Contains("TIME OVER"));
    game.Click("OnClickClose");
    game.Await("TimeAttackPage");
    EXPECT_THAT(UserData::TimeAttackReward(), MatchesRegex("2026/3/2/1/150/[0-9]+,1(/[0-9]+,0){2}"));

    game.Click("OnClickStart");
    // The second attempt ends by leaving the run and the third by closing the app. Both are spent,
    // as attempts count from the start of a run.
    game.Run("dismiss\nback");
    game.Click("OnClickBack");
    game.Click("Leave");
    game.Click("OnClickStart");
    RestartAndVisit(game, "OnClickTimeAttack");
    EXPECT_THAT(game.Labels(), Contains("Remaining attempts: 0"));
    game.Click("OnClickStart");
    // With no attempts left, Start brings up a message instead of a run.
    EXPECT_THAT(game.Dialogs(), ElementsAre("TimeAttackPopup"));
    game.Click("OK");
    game.Click("Map");
    EXPECT_FALSE(IsShown("timeAttackNoti"));

    // Fourteen hours from 10:00 reach midnight, and the time played so far carries the clock past
    // it. The new day has its attempts back and three boxes still to win.
    game.Run("clock 14");
    game.Restart();
    EXPECT_TRUE(IsShown("timeAttackNoti"));
    EXPECT_THAT(UserData::TimeAttackReward(), MatchesRegex("2026/3/3/0/150(/[0-9]+,0){3}"));
}

TEST(TimeAttack, ARunThatPassesMidnightKeepsItsLevelsPaysItsBoxesAndComesBackToTheNewDay) {
    PlayedGame game(Veteran());
    Visit(game, "OnClickTimeAttack");
    game.Click("OnClickStart");
    // The run has begun, so this puts midnight inside it. Its three levels must stay the same
    // although the day's record is due to change.
    game.Run("clock 14");
    for (int i = 0; i < 3; ++i) ClearLevel(game, TimeAttackHelper::GetLevel(i));
    game.CloseDialogs();
    game.Await("TimeAttackPage");
    // The boxes of the old day cannot be opened by hand any more, so 10 + 20 + 30 coins are paid
    // on the return. The purse has them at once, while the label follows when the boxes have
    // opened on the page.
    EXPECT_EQ(game.Count(ItemId::kCoin), 60);
    EXPECT_THAT(UserData::TimeAttackReward(), MatchesRegex("2026/3/3/0/[0-9]+(/[0-9]+,0){3}"));
    // The page shows the three boxes opening into the purse, then the new day's.
    EXPECT_THAT(game.Labels(), testing::AllOf(Contains("Remaining attempts: 3"), Not(Contains("60"))));
    game.Wait(10);
    EXPECT_THAT(game.Labels(), Contains("60"));
    // This box belongs to the new day and is not won, so the count stays at 60.
    game.Click("RewardBox1");
    EXPECT_EQ(game.Count(ItemId::kCoin), 60);
}

// Every level that a run can draw is ten reds and a metal block, which one red ball up the middle clears.
PlayedGame::Options RedsAndMetal() {
    PlayedGame::Options options = Veteran();
    for (int number = 1; number <= 90; ++number) options.boards[number].text = "R R R R R R R R R R Metal";
    return options;
}

// Where the shot stands, told by what the player sees.
std::string MomentOf(const PuzzleCtrl& puzzle) {
    if (!puzzle.scoreInfo.matchBubbles.empty()) return "popping";
    // A ball that goes straight up comes to rest in cell {5, 1}, under the middle of the row. With
    // no ball in the shooter and none in that cell, it is still on its way.
    if (!puzzle.CurrentBall() && !puzzle.Grid().Get({5, 1})) return "in the air";
    return "neither";
}

// The clock is watched frame by frame, so the shot leaves within one frame of the wanted time. A
// longer wait could overshoot the short moments that these tests aim at.
void ShootUpWithSecondsLeft(PlayedGame& game, float seconds) {
    while (PuzzleCtrl::Instance()->timer > seconds) game.Step();
    game.Run("shoot 90");
}

TEST(TimeAttack, TheLastShotWinsTheRunThoughTheClockRunsOutDuringIt) {
    // How long before the end the ball leaves, and where it is when the clock shows 0.
    for (const auto& [secondsLeft, moment] : {std::pair{0.2f, "in the air"}, {0.6f, "popping"}}) {
        SCOPED_TRACE(moment);
        // Declared before the game, because the timer's handler below writes to it for as long as
        // the game exists.
        std::string momentAtZero;
        PlayedGame game(RedsAndMetal());
        Visit(game, "OnClickTimeAttack");
        game.Click("OnClickStart");
        for (int i = 0; i < 2; ++i) ClearLevel(game, TimeAttackHelper::GetLevel(i));
        AwaitLevel(game, TimeAttackHelper::GetLevel(2));
        game.Run("dismiss");
        PuzzleCtrl& puzzle = *PuzzleCtrl::Instance();
        puzzle.onTimer.Add([&](float timer) {
            // The timer may report zero more than once, and the first report is the one that
            // counts.
            if (timer <= 0 && momentAtZero.empty()) momentAtZero = MomentOf(puzzle);
        });
        ShootUpWithSecondsLeft(game, secondsLeft);

        EXPECT_EQ(momentAtZero, moment);
        EXPECT_THAT(game.Dialogs(), ElementsAre("ClearPopup"));
        // All three boxes are won, so the last level counted although its time had run out.
        EXPECT_THAT(UserData::TimeAttackReward(), MatchesRegex("2026/3/2/1/[0-9]+(/[0-9]+,1){3}"));
    }
}

TEST(TimeAttack, ALevelClearedAsTheClockRunsOutKeepsItsBoxAndLeavesNoTimeForTheNext) {
    PlayedGame game(RedsAndMetal());
    Visit(game, "OnClickTimeAttack");
    game.Click("OnClickStart");
    AwaitLevel(game, TimeAttackHelper::GetLevel(0));
    game.Run("dismiss");
    // The clock runs out while the reds pop.
    ShootUpWithSecondsLeft(game, 0.6f);

    game.Await("FailPopup");
    // The run moves on to its second level before it ends, as the first one was cleared. There is
    // no time left to play it, so its box stays at 0.
    EXPECT_EQ(game.Number("level"), TimeAttackHelper::GetLevel(1).levelNumber);
    EXPECT_THAT(game.Labels(), Contains("TIME OVER"));
    EXPECT_THAT(UserData::TimeAttackReward(), MatchesRegex("2026/3/2/1/[0-9]+/[0-9]+,1(/[0-9]+,0){2}"));
}

TEST(Fail, ComesOnlyOnceTheLastShotsUncoveredBubblesHaveScored) {
    // A red ball up the middle pops the reds and uncovers the cloud, the space dust and the ink beside them;
    // the greens stay. Four pops and three covers.
    constexpr int kScore = 4 * 10 + 3 * 10;
    PlayedGame::Options options = Veteran();
    for (int number = 1; number <= 90; ++number)
        options.boards[number] = {.text = "G G G Cloud:G R R R SpaceDust:G G G G / . . . . . . Ink:G",
                                  .moves = 1,
                                  .colors = {0, 1},
                                  .startColors = {0}};
    struct Case {
        bool isTimeAttack;
        const char* dialog;
    };
    // In the ordinary level the single move runs out, and the player may buy more. In the time
    // attack the clock runs out, and there the run ends without an offer.
    for (const auto& [isTimeAttack, dialog] : {Case{false, "ContinuePopup"}, Case{true, "FailPopup"}}) {
        SCOPED_TRACE(dialog);
        PlayedGame game(options);
        if (isTimeAttack) {
            Visit(game, "OnClickTimeAttack");
            game.Click("OnClickStart");
            AwaitLevel(game, TimeAttackHelper::GetLevel(0));
        } else {
            game.Run("open 90");
        }
        game.Run("dismiss");
        const PuzzleCtrl& puzzle = *PuzzleCtrl::Instance();
        // Against the clock, the time runs out while the ball is in the air.
        while (isTimeAttack && puzzle.timer > 0.2f) game.Step();
        game.Tap(puzzle.stage.AimPoint(90));
        game.WaitUntil("the fail", [&] { return !game.Dialogs().empty(); });

        EXPECT_THAT(game.Dialogs(), ElementsAre(dialog));
        EXPECT_EQ(game.Number("score"), kScore);
        // A second look after two seconds proves that nothing scored late, behind the dialog.
        game.Wait(2);
        EXPECT_EQ(game.Number("score"), kScore);
    }
}

// A stage's coins split the one row of a test level, so it takes more than one shot.
PlayedGame::Options Hunter() {
    PlayedGame::Options options = Veteran();
    // With 60 moves autoplay has room to finish a board that needs several shots.
    for (int number = 1; number <= 90; ++number) options.boards[number].moves = 60;
    return options;
}

// Plays the open stage from the hunt's page, and takes its chest if it has one.
void ClearStage(PlayedGame& game, int stage) {
    game.Click(fmt::format("Stage{}", stage));
    // Stages are named from 1, but GetLevel counts from 0.
    EXPECT_EQ(game.Number("level"), TreasureHuntHelper::GetLevel(stage - 1).levelNumber);
    game.Run("dismiss\nautoplay");
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_THAT(game.Dialogs(), ElementsAre("ClearPopup"));
    // Taps through a chest's claim too, as the driver's commands do.
    game.CloseDialogs();
    game.Await("TreasureHuntLevelPage");
}

std::vector<std::string> ChestGains(const PlayedGame& game) {
    // The other gains, such as coins found in a stage, are dropped. What is left keeps the order
    // in which it was sent.
    std::vector<std::string> gains = game.Sent("Gain");
    std::erase_if(
        gains, [](const std::string& gain) { return gain.find("From=TreasureHunt,") == std::string::npos; });
    return gains;
}

TEST(TreasureHunt, NineStagesOverAWeekPayThreeChestsAndEndTheHunt) {
    PlayedGame game(Hunter());
    Visit(game, "OnClickTreasureHunt");
    for (int stage = 1; stage <= 9; ++stage) {
        // Taps the stage after the current one, which must still be locked. For stage 9 it is
        // stage 1, which is cleared and must not open again.
        game.Click(fmt::format("Stage{}", stage % 9 + 1));
        ASSERT_EQ(game.Page(), "TreasureHuntLevelPage") << "only stage " << stage << " is open";
        ClearStage(game, stage);
        if (stage == 9) break;
        // Eight steps of 19 hours are 152 hours. From Monday at 10:00 they lead to Sunday at
        // 18:00, so the nine stages fit into one week.
        game.Run("clock 19");
        RestartAndVisit(game, "OnClickTreasureHunt");
    }
    // Stages 3, 6 and 9 each end with a chest that holds coins and a booster.
    EXPECT_THAT(ChestGains(game),
                ElementsAre(HasSubstr("=Coin,Count=10,"), HasSubstr("=Rainbow,Count=1,"),
                            HasSubstr("=Coin,Count=10,"), HasSubstr("=Bomb,Count=1,"),
                            HasSubstr("=Coin,Count=20,"), HasSubstr("=Firecracker,Count=1,")));
    game.Click("Map");
    // A finished hunt takes its button off the map until the next week.
    EXPECT_FALSE(IsShown("OnClickTreasureHunt"));

    // From Sunday evening, eight hours lead into Monday, and a new hunt is drawn with its first
    // stage open.
    game.Run("clock 8");
    game.Restart();
    game.Await("TreasureHuntPopup");
    EXPECT_THAT(UserData::TreasureHuntReward(), MatchesRegex("2026/9/0/[0-9]+,1(/[0-9]+,0){8}"));
}

TEST(TreasureHunt, AChestIsKeptWhenTheAppEndsBeforeItsClaim) {
    PlayedGame game(Hunter());
    // A stage is 2 when cleared, 1 when open and 0 when locked. The third is open here, and it is
    // one that ends with a chest.
    UserData::SetTreasureHuntReward("2026/8/0/5,2/7,2/10,1/15,0/20,0/21,0/25,0/30,0/31,0");
    RestartAndVisit(game, "OnClickTreasureHunt");
    game.Click("Stage3");
    game.Run("dismiss\nautoplay");
    // The condition also checks the labels on its way, once every half second. EXPECT_THAT can be
    // used in it because it does not return from the lambda, as an ASSERT would.
    game.WaitUntil("the chest", [&] {
        EXPECT_THAT(game.Labels(), Contains("16").Times(0)) << "its coins are not counted up early";
        game.Wait(0.5);
        return game.CanTap("OnClickClaimForTreasureHunt");
    });
    game.Restart();
    // The app ended before the claim was tapped, yet the chest's 10 coins and its booster are
    // there beside the 6 coins from the stage.
    EXPECT_EQ(game.Count(ItemId::kCoin), 6 + 10);
    EXPECT_EQ(game.Count(ItemId::kRainbow), 1);
}

TEST(Modes, ADevelopmentBuildOpensAnyLevelOrStageAndClearsThoseBefore) {
    PlayedGame game({.cleared = 99, .packages = 6, .host = {.isDevelopmentBuild = true}});
    // Level 103 is far from open for a player who has cleared 99. Opening it marks levels 100 to
    // 102 as cleared, with two stars and their reward taken.
    game.Click("Level103");
    EXPECT_EQ(game.Number("level"), 103);
    RestartAndVisit(game, "OnClickTreasureHunt");
    EXPECT_EQ(game.Number("cleared"), 102);
    EXPECT_EQ(AppState::GetLevel(100)->StarCount(), 2);
    EXPECT_TRUE(AppState::GetLevel(100)->IsGainReward());

    game.Click("Stage4");
    EXPECT_EQ(game.Page(), "PlayPage");
    // Opening stage 4 marks the first three as cleared in the same way and leaves the later ones
    // locked.
    EXPECT_THAT(UserData::TreasureHuntReward(),
                MatchesRegex("2026/8/0(/[0-9]+,2){3}/[0-9]+,1(/[0-9]+,0){5}"));
}

// Level 91 takes more than its one move.
PlayedGame::Options WithAHardLevel(PlayedGame::Options options) {
    options.boards[91] = TestBoard::Long(1);
    return options;
}

// Fails the stage, started from the hunt's page, and declines to go on. `meanwhile` is played before the
// shot.
void FailStage(PlayedGame& game, int stage, std::string_view meanwhile = "") {
    game.Click(fmt::format("Stage{}", stage));
    // The extra commands stand directly before the shot, so they must end with a line break of
    // their own.
    game.Run(fmt::format("dismiss\n{}shoot 90", meanwhile));
    game.Click("OnClickClose");
}

TEST(TreasureHunt, AFailedStageIsSwappedForAVideoAndStaysSwapped) {
    PlayedGame::Options options = WithAHardLevel(Hunter());
    options.ads = ScriptedAds::Ending::Complete;
    PlayedGame game(options);
    // Stage 2 is open with level 91, which one move cannot clear, so the fail is certain.
    UserData::SetTreasureHuntReward("2026/8/0/5,2/91,1/10,0/15,0/20,0/21,0/25,0/30,0/31,0");
    RestartAndVisit(game, "OnClickTreasureHunt");
    FailStage(game, 2);
    game.Click("OnClickChangeLevel");
    game.Click("OnClickRetry");
    // The retry already plays the new level, whose number is kept to compare it with the record
    // after the restart.
    const int swapped = game.Number("level");
    EXPECT_NE(swapped, 91);

    RestartAndVisit(game, "OnClickTreasureHunt");
    ClearStage(game, 2);
    // The swapped level is recorded as cleared and stage 3 is opened, while the other stages keep
    // their levels.
    EXPECT_EQ(UserData::TreasureHuntReward(),
              fmt::format("2026/8/0/5,2/{},2/10,1/15,0/20,0/21,0/25,0/30,0/31,0", swapped));
}

TEST(TreasureHunt, TheWeekOfNewYearIsOneHuntWhoseLastDayCountsDown) {
    PlayedGame::Options options = Veteran();
    options.coins = 100;
    options.host.now = DateTime::Of(Date::Of(2025, 12, 29), 10);
    PlayedGame game(options);
    const std::string hunt = UserData::TreasureHuntReward();
    // Weeks start on Monday and count from 0 at the year's first Monday. That was 6 January in
    // 2025, and 51 weeks later is 29 December, so the days from 1 to 4 January still belong to
    // 2025/51.
    EXPECT_THAT(hunt, StartsWith("2025/51/"));

    // From Monday at 10:00, 157 hours are six days and 13 hours, which leads to Sunday at 23:00.
    // On this last day the hunt counts down in hours, beside the time attack.
    game.Run("clock 157");
    game.Restart();
    game.Wait(1);
    EXPECT_THAT(game.Dialogs(), IsEmpty());
    EXPECT_EQ(UserData::TreasureHuntReward(), hunt);
    EXPECT_THAT(game.Labels(), Contains(StartsWith("00:59:")).Times(2));
    // At midnight both turn over without leaving the map.
    game.Run("clock 1\nwait 2");
    EXPECT_THAT(game.Labels(), testing::AllOf(Contains("6Days"), Contains(StartsWith("23:59:"))));
    EXPECT_THAT(UserData::TreasureHuntReward(), StartsWith("2026/0/"));
    // So do the missions, and what is bought there counts for the new week.
    game.Click("Shop");
    game.Click("OnClickRainbow");
    // The record begins with the new week's number, 0. Mission 7 stands at 1 from the booster just
    // bought, which the 100 coins at the start pay for.
    EXPECT_THAT(UserData::WeeklyQuestInfo(), MatchesRegex("0/.*/7,1,0/.*"));
}

// The week of Monday 2 March 2026: stages 1 to 4 cleared and the stage-3 chest paid, and missions with
// progress and "Collect 500 Gold" won but not claimed.
constexpr char kHuntOfTheWeek[] = "2026/8/0/5,2/7,2/10,2/15,2/20,1/21,0/25,0/30,0/31,0";
// After the week's number, each entry is a mission's index, its progress and whether it was
// claimed. The indexes have a gap, as there is no 4.
constexpr char kMissionsOfTheWeek[] = "8/0,0,0/1,4,0/2,1,0/3,500,0/5,0,0/6,0,0/7,0,0/8,0,0";

int WeeklyProgress(int index) {
    // Missions are found by index and not by position. The result is -1 if the week's list has no
    // such mission.
    for (const WeeklyQuestData& quest : WeeklyQuestManager::GetWeeklyQuestData())
        if (quest.index == index) return quest.collect;
    return -1;
}

TEST(Modes, AClockSetBackAndForwardAgainKeepsWhatTheDayAndTheWeekHold) {
    for (const auto& [back, hours] :
         {std::pair{"a day", 24}, {"a week", 7 * 24}, {"four weeks", 4 * 7 * 24}}) {
        SCOPED_TRACE(back);
        PlayedGame game(Hunter());
        UserData::SetTreasureHuntReward(kHuntOfTheWeek);
        UserData::SetWeeklyQuestInfo(kMissionsOfTheWeek);
        RestartAndVisit(game, "OnClickTimeAttack");
        game.Click("OnClickStart");
        for (int i = 0; i < 3; ++i) ClearLevel(game, TimeAttackHelper::GetLevel(i));
        game.CloseDialogs();
        game.Await("TimeAttackPage");
        // Both records are taken before the clock moves, since the checks below want them
        // unchanged to the letter.
        const std::string day = UserData::TimeAttackReward();
        const std::string missions = UserData::WeeklyQuestInfo();
        ASSERT_THAT(day, MatchesRegex("2026/3/2/1/[0-9]+(/[0-9]+,1){3}"));

        // The first move goes back and the second returns to the present. Neither may draw a new
        // hunt, give back an attempt or drop the finished mission's reward.
        for (int move : {-hours, hours}) {
            game.Run(fmt::format("clock {}", move));
            RestartAndVisit(game, "OnClickTimeAttack");
            EXPECT_THAT(game.Labels(), Contains("Remaining attempts: 2"));
            EXPECT_EQ(UserData::TimeAttackReward(), day);
            EXPECT_EQ(UserData::TreasureHuntReward(), kHuntOfTheWeek);
            EXPECT_EQ(UserData::WeeklyQuestInfo(), missions);
            EXPECT_TRUE(WeeklyQuestManager::IsRewardQuest());
        }
        game.Click("RewardBox1");
        game.Wait(4);
        // The first box, won before the clock was moved, can still be opened and pays its 10
        // coins.
        EXPECT_EQ(game.Count(ItemId::kCoin), 10);
        game.Click("Map");
        game.Click("OnClickTreasureHunt");
        game.Click("Stage5");
        EXPECT_EQ(game.Number("level"), 20) << "the hunt goes on at stage 5";
    }
}

// Three runs, each left at once.
void SpendTheAttempts(PlayedGame& game) {
    // A run that is left still costs its attempt, so this loop ends with none remaining.
    for (int i = 0; i < TimeAttackHelper::kTotalAttempts; ++i) {
        game.Click("OnClickStart");
        game.Run("dismiss\nback");
        game.Click("OnClickBack");
        game.Click("Leave");
        game.Await("TimeAttackPage");
    }
}

TEST(TimeAttack, ThePageLeftOpenAtMidnightTurnsToTheNewDay) {
    PlayedGame::Options options = Veteran();
    options.host.now = DateTime::Of(Date::Of(2026, 3, 8), 23, 50);
    PlayedGame game(options);
    Visit(game, "OnClickTimeAttack");
    SpendTheAttempts(game);
    EXPECT_THAT(game.Labels(), Contains("Remaining attempts: 0"));
    // This has to be read before midnight. Afterwards the list belongs to the new week.
    const int playsOfLastWeek = WeeklyProgress(WeeklyQuestIndex::kTimeAttack);

    // Ten minutes from 23:50 reach midnight while the page stays open. It is a Sunday, so the week
    // changes along with the day.
    game.Wait(10 * 60);
    EXPECT_THAT(game.Labels(), testing::AllOf(Contains("Remaining attempts: 3"),
                                              Contains(MatchesRegex("\\(Resets in 23h 5.m\\)"))));
    game.Click("OnClickStart");
    EXPECT_EQ(game.Page(), "PlayPage");
    EXPECT_THAT(UserData::TimeAttackReward(), MatchesRegex("2026/3/9/1/[0-9]+(/[0-9]+,0){3}"));
    EXPECT_EQ(playsOfLastWeek, 3);
    EXPECT_EQ(WeeklyProgress(WeeklyQuestIndex::kTimeAttack), 1) << "the run counts for the new week";
}

PlayedGame::Options OnSundayNight() {
    PlayedGame::Options options = Hunter();
    // At 23:00 on a Sunday, a test needs only "clock 1" to enter the next week.
    options.host.now = DateTime::Of(Date::Of(2026, 3, 8), 23);
    return options;
}

// With stages 1 to 4 of the week's hunt cleared, on the hunt's page.
void VisitTheHunt(PlayedGame& game) {
    UserData::SetTreasureHuntReward(kHuntOfTheWeek);
    UserData::SetWeeklyQuestInfo(kMissionsOfTheWeek);
    // The records are written first and the restart makes the game read them.
    RestartAndVisit(game, "OnClickTreasureHunt");
}

TEST(TreasureHunt, AtMondayMidnightThePageTurnsToTheNewWeeksHunt) {
    PlayedGame game(OnSundayNight());
    VisitTheHunt(game);
    game.Run("clock 1\nwait 2");
    // Stage 5 was locked in the old hunt too, but the record below shows that the new one is in
    // place: week 9, with stage 1 open.
    game.Click("Stage5");
    EXPECT_EQ(game.Page(), "TreasureHuntLevelPage") << "stage 5 is locked in the new hunt";
    EXPECT_THAT(UserData::TreasureHuntReward(), MatchesRegex("2026/9/0/[0-9]+,1(/[0-9]+,0){8}"));

    // Monday's daily bonus is paid on the way into the stage too.
    const int coins = game.Count(ItemId::kCoin);
    ClearStage(game, 1);
    EXPECT_THAT(UserData::WeeklyQuestInfo(), StartsWith("9/"));
    EXPECT_EQ(WeeklyProgress(WeeklyQuestIndex::kTreasureHunt), 1);
    // Coins may come from the daily bonus as well as from the stage, so the mission is compared
    // with the rise of the purse and not with a fixed number.
    EXPECT_EQ(WeeklyProgress(WeeklyQuestIndex::kCoins), game.Count(ItemId::kCoin) - coins);
}

TEST(TreasureHunt, AStageBegunOnSundayAndClearedOnMondayCountsForItsOwnWeek) {
    PlayedGame game(OnSundayNight());
    VisitTheHunt(game);
    game.Click("Stage5");
    // Midnight falls between the start of the stage and its clear.
    game.Run("dismiss\nclock 1\nautoplay");
    ASSERT_THAT(game.Dialogs(), ElementsAre("ClearPopup"));
    EXPECT_EQ(game.Count(ItemId::kCoin), 8);
    // The record is still that of week 8. Mission 1 went from 4 to 5 with this stage, and mission
    // 3 from 500 to 508 with its 8 coins.
    EXPECT_THAT(UserData::WeeklyQuestInfo(), StartsWith("8/0,0,0/1,5,0/2,1,0/3,508,0/"));

    // Its Next would begin a stage of a hunt that is over.
    game.Click("OnClickNext");
    game.Await("TreasureHuntLevelPage");
    EXPECT_THAT(UserData::TreasureHuntReward(), MatchesRegex("2026/9/0/[0-9]+,1(/[0-9]+,0){8}"));
    game.Click("Map");
    // The new week starts from zero: neither the stage nor its coins are counted a second time.
    EXPECT_EQ(WeeklyProgress(WeeklyQuestIndex::kTreasureHunt), 0);
    EXPECT_EQ(WeeklyProgress(WeeklyQuestIndex::kCoins), 0);
}

TEST(TreasureHunt, AStageRetriedAfterMondayMidnightIsNotBegunAgain) {
    for (const bool isFromPause : {false, true}) {
        SCOPED_TRACE(isFromPause ? "from the pause" : "after a fail");
        PlayedGame game(WithAHardLevel(OnSundayNight()));
        // Stage 5 gets level 91, whose single move is not enough, so the second case ends in a
        // fail.
        UserData::SetTreasureHuntReward("2026/8/0/5,2/7,2/10,2/15,2/91,1/21,0/25,0/30,0/31,0");
        RestartAndVisit(game, "OnClickTreasureHunt");
        if (isFromPause) {
            game.Click("Stage5");
            game.Run("dismiss\nclock 1");
            game.Click("OnClickPause");
        } else {
            FailStage(game, 5, "clock 1\n");
        }
        game.Click("OnClickRetry");
        // Both ways to retry lead to the page instead of the level, because the stage belonged to
        // the hunt of the week before.
        game.Await("TreasureHuntLevelPage");
        EXPECT_THAT(UserData::TreasureHuntReward(), MatchesRegex("2026/9/0/[0-9]+,1(/[0-9]+,0){8}"));
    }
}

// Two years ahead, on a Sunday night, the player takes the daily bonus, finishes a mission, wins a
// time-attack run and opens its first box, and clears hunt stages 1 to 3 with their chest. The clock is then
// put right, to half past nine on the Sunday night of the week before, and at midnight it is Monday.
TEST(Modes, AClockPutRightFromYearsAheadKeepsEachDayAndWeekTillTheNextMidnightOrMonday) {
    const DateTime yearsAhead = DateTime::Of(Date::Of(2028, 3, 12), 21, 30);
    const DateTime putRight = DateTime::Of(Date::Of(2026, 3, 8), 21, 30);
    PlayedGame::Options options = Hunter();
    options.host.now = yearsAhead;
    PlayedGame game(options);
    Visit(game, "OnClickDailyBonusPopup");
    game.Click("OnClickClaim");
    game.Click("OnClickReward");
    game.WaitUntil("the bonus to close", [&] { return game.Dialogs().empty(); });
    // The missions are written with the date of this day ahead, so that they belong to it. One
    // stands at 80 of 80, which is looked for again after the clock is put right.
    Preferences::SetString("DAILY_QUEST", "0,0,80,80,0/0,1,120,0,0/7,-1,1,0,0");
    Preferences::SetString("DAILY_QUEST_DATE2", Date::Today().ToString());
    game.Click("OnClickTimeAttack");
    game.Click("OnClickStart");
    for (int i = 0; i < 3; ++i) ClearLevel(game, TimeAttackHelper::GetLevel(i));
    game.CloseDialogs();
    game.Await("TimeAttackPage");
    game.Click("RewardBox1");
    game.Wait(4);
    game.Click("Map");
    game.Click("OnClickTreasureHunt");
    for (int stage = 1; stage <= 3; ++stage) ClearStage(game, stage);
    ASSERT_EQ(game.Count(ItemId::kRainbow), 1);

    // The two Sundays are 735 days apart, so this is "clock -17640". DateTime's difference is
    // divided by an hour because the command takes hours.
    game.Run(fmt::format("clock {}", (putRight - yearsAhead) / DateTime::kHour));
    game.Restart();
    game.Wait(1);
    // The count is taken after the clock was put right, so the later sums show just what was paid
    // since.
    const int coins = game.Count(ItemId::kCoin);
    EXPECT_THAT(game.Dialogs(), IsEmpty()) << "no new hunt";
    // From 21:30 it is two and a half hours to midnight, and the dot leaves room for the minutes
    // that pass during the test.
    const auto tillMidnight = MatchesRegex("02:2.:..");
    EXPECT_THAT(game.Labels(), Contains(tillMidnight).Times(2)) << "the hunt's and the time attack's";
    game.Click("OnClickDailyBonusPopup");
    EXPECT_THAT(game.Labels(), Contains(tillMidnight));
    EXPECT_FALSE(game.CanTap("OnClickClaim"));
    game.Click("OnClickClose");
    game.Click("OnClickDailyQuestPopup");
    EXPECT_THAT(game.Labels(),
                testing::AllOf(Contains("80/80"), Contains(MatchesRegex("Refresh Timer: 02h 2.m"))));
    game.Click("OnClickClose");
    game.Click("OnClickTimeAttack");
    EXPECT_THAT(game.Labels(), testing::AllOf(Contains("Remaining attempts: 2"),
                                              Contains(MatchesRegex("\\(Resets in 02h 2.m\\)"))));
    game.Click("RewardBox1");
    game.Wait(4);
    EXPECT_EQ(game.Count(ItemId::kCoin), coins) << "the first box was opened two years ahead";
    // The hunt now carries the number of the present week and keeps its three cleared stages, with
    // the fourth open.
    EXPECT_THAT(UserData::TreasureHuntReward(),
                MatchesRegex("2026/8/0(/[0-9]+,2){3}/[0-9]+,1(/[0-9]+,0){5}"));
    game.Click("Map");
    game.Click("OnClickTreasureHunt");
    game.Click("Stage4");
    EXPECT_EQ(game.Number("level"), TreasureHuntHelper::GetLevel(3).levelNumber);

    // Monday: the two boxes won and not opened are paid at the day's end, once.
    game.Run("clock 3");
    game.Restart();
    // The second and third boxes pay 20 and 30. The first was opened before and adds nothing.
    EXPECT_EQ(game.Count(ItemId::kCoin), coins + 20 + 30);
    game.Await("TreasureHuntPopup");
    EXPECT_THAT(UserData::TreasureHuntReward(), MatchesRegex("2026/9/0/[0-9]+,1(/[0-9]+,0){8}"));
    game.Click("OnClickClose");
    game.Click("OnClickDailyBonusPopup");
    game.Click("OnClickClaim");
    game.Click("OnClickReward");
    EXPECT_EQ(game.Count(ItemId::kBomb), 1) << "the second day of the bonus";
    game.CloseDialogs();
    game.Click("OnClickDailyQuestPopup");
    EXPECT_THAT(game.Labels(), Not(Contains("80/80")));
    game.Click("OnClickClose");
    game.Click("OnClickTimeAttack");
    EXPECT_THAT(game.Labels(), testing::AllOf(Contains("Remaining attempts: 3"),
                                              Contains(MatchesRegex("\\(Resets in 23h 2.m\\)"))));
}

// The shipped levels, whose first hundred hold the opening, with its locked boosters, and many tutorials.
TEST(Modes, TheirLevelsPlayAsStagesWithEveryBoosterAndNoLesson) {
    // Players on level 111; with the first two seeds the hunt's third and second stages were once levels 5
    // and 18.
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        PlayedGame game({.cleared = 110,
                         .coins = 0,
                         .levelFolder = Folders::Assets() + "/Data",
                         .host = {.seed = seed, .now = DateTime::Of(Date::Of(2027, 2, 10), 8)}});
        // A level counts as a lesson if it comes before the first booster is unlocked or has a
        // tutorial at its start.
        for (int index = 0; index < 3; ++index) {
            const int number = TimeAttackHelper::GetLevel(index).levelNumber;
            const bool isALesson =
                number < PuzzleCtrl::GetUnlockLevel(ItemId::kRainbow) || TutorialInfo::GetTutorial(number, 0);
            EXPECT_FALSE(isALesson) << "time attack's level " << number;
        }
        // Every stage open, to be tried in turn.
        UserData::SetTreasureHuntReward(
            std::regex_replace(UserData::TreasureHuntReward(), std::regex(",0"), ",1"));
        // In the record a comma is followed by a stage's state and not by a level, so replacing
        // ",0" leaves the level numbers alone. The game reads the changed record when it restarts.
        RestartAndVisit(game, "OnClickTreasureHunt");
        for (int stage = 1; stage <= TreasureHuntRules::kStageCount; ++stage) {
            const LevelData& level = TreasureHuntHelper::GetLevel(stage - 1);
            SCOPED_TRACE(fmt::format("stage {}, level {}", stage, level.levelNumber));
            game.Click(fmt::format("Stage{}", stage));
            AwaitLevel(game, level);
            // Waits for whichever comes first: a tutorial's OK, a dialog or a shooter that takes
            // input. Without this the next check could pass merely because a tutorial had not
            // appeared yet.
            game.WaitUntil("the start", [&] {
                return game.CanTap("OK") || !game.Dialogs().empty() || PuzzleCtrl::Instance()->TakesInput();
            });
            EXPECT_FALSE(game.CanTap("OK")) << "a tutorial";
            game.Run("dismiss");
            // A locked booster shows the level that unlocks it, such as "Lv." and a number.
            EXPECT_THAT(game.Labels(), Not(Contains(MatchesRegex("Lv\\.[0-9]+")))) << "a locked booster";
            // The stage is left through the pause and not played, which keeps the loop over the
            // stages short.
            game.Run("back");
            game.Click("OnClickBack");
            game.Await("TreasureHuntLevelPage");
        }
    }
}

TEST(TreasureHunt, AHuntDrawnBeforeItsLevelsWereLeftOutPlaysItsStagesStillToComeAsStages) {
    PlayedGame game({.cleared = 110,
                     .coins = 0,
                     .levelFolder = Folders::Assets() + "/Data",
                     .host = {.now = DateTime::Of(Date::Of(2027, 2, 10), 8)}});
    // This week's hunt as an earlier release drew it: stage 1, the opening's level 12, is cleared; the open
    // stage 2 is level 5 and the locked stage 3 level 18.
    UserData::SetTreasureHuntReward("2027/5/0/12,2/5,1/18,0/32,0/135,0/79,0/28,0/58,0/107,0");
    RestartAndVisit(game, "OnClickTreasureHunt");

    const std::string stored = UserData::TreasureHuntReward();
    // The cleared stage keeps level 12 although it is an early one. Stages 2 and 3 get other
    // levels but keep their states, and the six stages after them stay as they were drawn.
    EXPECT_THAT(stored, MatchesRegex("2027/5/0/12,2/[0-9]+,1/[0-9]+,0/32,0/135,0/79,0/28,0/58,0/107,0"));
    for (const int stage : {2, 3}) {
        const int number = TreasureHuntHelper::GetLevel(stage - 1).levelNumber;
        // The row is found by its level number and must exist, as it is read right away. It shows
        // that the replacement has the difficulty that the stage calls for.
        const auto row =
            std::ranges::find(LevelManager::DifficultyLevelData(), number, &DifficultyLevelData::lv);
        EXPECT_EQ(row->df, TreasureHuntHelper::GetDifficulty(stage - 1))
            << "stage " << stage << ", level " << number;
    }
    game.Click("Stage2");
    AwaitLevel(game, TreasureHuntHelper::GetLevel(1));
    game.Run("dismiss");
    EXPECT_THAT(game.Labels(), Not(Contains(MatchesRegex("Lv\\.[0-9]+")))) << "a locked booster";
    game.Run("back");
    game.Click("OnClickBack");
    game.Await("TreasureHuntLevelPage");
    // Starting the stage and leaving it must not draw the levels again.
    EXPECT_EQ(UserData::TreasureHuntReward(), stored);
}

}  // namespace
