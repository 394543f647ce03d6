/*
 * Plays levels through to a clear, a fail, a pause or a refusal to start, and checks what the
 * player sees and what is recorded. A test describes the player's progress and replaces some
 * levels' boards in the options of a PlayedGame, then drives it with scripted commands and clicks.
 * Results are read from the open dialogs, the numbers on show, AppState and the reports that the
 * game sent. Several tests restart the game to prove that a result was saved and not just held in
 * memory.
 */
#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "data/player/ItemInfo.h"
#include "engine/storage/Preferences.h"
#include "framework/json/JsonHelper.h"
#include "puzzle/PuzzleCtrl.h"
#include "tests/e2e/support/PlayedGame.h"

using namespace testing;
using Ending = ScriptedAds::Ending;

namespace {

TEST(Clear, IsRecordedAndReportedOnceAndLeadsOnIntoTheNextPackage) {
    // A package holds 20 levels, so level 40 ends the second and Next has to load the third. The
    // 17 moves given to level 41 show at the end that its own board was opened.
    PlayedGame game({.cleared = 39, .boards = {{41, TestBoard::Long(17)}}});
    game.Run("open 40\ndismiss\nshoot 90");
    EXPECT_THAT(game.Dialogs(), ElementsAre("ClearPopup"));
    EXPECT_EQ(AppState::GetLevel(40)->StarCount(), 3);
    EXPECT_EQ(Preferences::GetInt("LAST_CLEARED_LEVEL"), 40);

    game.Click("OnClickClaim");
    game.Await("HavingFunPopup");
    game.Run("back");
    game.Click("OnClickReplay");
    game.Run("dismiss\nshoot 90");
    // The level was cleared twice, but ElementsAre accepts a single report, the one from the first
    // clear. The replay must add none.
    EXPECT_THAT(game.Sent("Level"),
                ElementsAre(AllOf(StartsWith("RemainCount=7,MoveCount=1,"), HasSubstr(",Level=40,"))));

    game.Click("OnClickNext");
    game.Run("dismiss");
    EXPECT_EQ(game.Number("level"), 41);
    EXPECT_EQ(game.Number("moves"), 17);
}

TEST(Clear, EarnsAStarUnderTheFirstThresholdAndNeverLowersARecord) {
    // One shot cannot reach 900000 points, so these clears stay under the first threshold. Level 1
    // already has three stars and a best score of 800000, which must survive. Level 2 has no
    // record and gets the one star that a clear earns at the least.
    const TestBoard hard{.starScores = {900000, 900001, 900002}};
    PlayedGame game({.cleared = 1, .boards = {{1, hard}, {2, hard}}});
    AppState::GetLevel(1)->SetBestScore(800000);
    game.Run("open 1\ndismiss\nshoot 90");
    EXPECT_EQ(AppState::GetLevel(1)->StarCount(), 3);
    EXPECT_EQ(AppState::GetLevel(1)->BestScore(), 800000);

    game.Click("OnClickNext");
    game.Run("dismiss\nshoot 90");
    EXPECT_EQ(AppState::GetLevel(2)->StarCount(), 1);
    EXPECT_EQ(game.Number("cleared"), 2);
}

TEST(Clear, NextAfterTheLastLevelOfAShortCatalogueOpensTheMap) {
    // One package is 20 levels, so there is no level 21 for Next to open.
    PlayedGame game({.cleared = 20, .packages = 1});
    game.Run("open 20\ndismiss\nautoplay");
    game.Click("OnClickNext");
    EXPECT_EQ(game.Page(), "LevelPage");
}

TEST(Clear, TheTenthLevelPaysOnceAndAWatchedVideoTriplesIt) {
    // The last number is what the clear pays in total: 20 coins, or 60 when the video is watched
    // to its end. A video that fails leaves the plain 20.
    const std::tuple<Ending, const char*, int> cases[] = {{Ending::None, "OnClickClaim", 20},
                                                          {Ending::Complete, "OnClickClaim", 20},
                                                          {Ending::Complete, "OnClickTripleReward", 60},
                                                          {Ending::Fail, "OnClickTripleReward", 20}};
    for (const auto& [ads, button, coins] : cases) {
        PlayedGame game({.cleared = 9, .ads = ads});
        game.Run("open 10\ndismiss\nshoot 90");
        game.WaitUntil("the chest", [&] { return game.CanTap("OnClickClaim"); });
        EXPECT_EQ(game.CanTap("OnClickTripleReward"), ads != Ending::None);
        // The 20 coins are already in the purse here, before the chest is tapped, so the check
        // below adds them back. For a tripled reward the count then rises by 40, and 40 + 20 = 60.
        const int before = game.Count(ItemId::kCoin);
        // A second tap on the same button must not pay again, and the restart below shows that the
        // sum was stored.
        game.DoubleTap(button);
        game.Wait(5);
        game.CloseDialogs();
        game.Restart();
        EXPECT_EQ(game.Count(ItemId::kCoin) - before + 20, coins) << button;
        EXPECT_THAT(game.Sent("Gain"), Contains(HasSubstr("From=Clear_10,ItemID=Coin,Count=20,")).Times(1));
    }
}

TEST(Clear, HoneyThatTakesTheLastColourWinsEvenOnTheLastMove) {
    struct Case {
        int moves;
        int score;
    };
    // Three pops and two fallen honey bubbles, and a bonus ball for the move left.
    for (const auto& [moves, score] : {Case{1, 30 + 100}, Case{2, 30 + 100 + 100}}) {
        SCOPED_TRACE(fmt::format("{} moves", moves));
        // The first green ball pops the greens, and the honey spreads onto the red beside it.
        const TestBoard board{
            .text = "Honey R . . . G G", .moves = moves, .colors = {0, 1}, .startColors = {1, 1}};
        PlayedGame game({.cleared = 1, .boards = {{2, board}}});
        game.Run("open 2\ndismiss\nshoot 80");
        EXPECT_THAT(game.Dialogs(), ElementsAre("ClearPopup"));
        EXPECT_EQ(game.Number("score"), score);
        EXPECT_EQ(AppState::GetLevel(2)->StarCount(), 3);
    }
}

TEST(Clear, TheDialogAndTheRecordHaveEveryFallOfTheLastShot) {
    // The ball pops the reds, and the greens that hang from them fall the height of the screen: longer than
    // the pause before the dialog when no move is left to fly up. Six pops, twelve falls, and a bonus ball
    // for a move left.
    const char* text = "R R R R R / G G G G / G G G G / G G G G";
    // The pops are the five reds and the ball, the falls three rows of four greens: 60 + 600 =
    // 660, or 760 with a move left.
    constexpr int kScore = 6 * 10 + 12 * 50;
    for (const auto& [moves, score] : {std::pair{1, kScore}, {2, kScore + 100}}) {
        SCOPED_TRACE(fmt::format("{} moves", moves));
        PlayedGame game(
            {.cleared = 1, .boards = {{2, {.text = text, .moves = moves, .startColors = {0, 0}}}}});
        game.Play(2);
        // The stage is tapped directly so that the test can stop as soon as the dialog is up. The
        // record has to be complete at that moment, and the score must not move in the two seconds
        // after it.
        game.Tap(PuzzleCtrl::Instance()->stage.AimPoint(90));
        game.WaitUntil("the clear", [&] { return !game.Dialogs().empty(); });

        EXPECT_THAT(game.Dialogs(), ElementsAre("ClearPopup"));
        EXPECT_EQ(AppState::GetLevel(2)->BestScore(), score);
        game.Wait(2);
        EXPECT_EQ(game.Number("score"), score);
    }
}

TEST(Fail, AContinueIsChargedOnceAndKeepsTheBoard) {
    PlayedGame game({.cleared = 1, .coins = 450, .boards = {{2, TestBoard::Long(1)}}});
    game.Run("open 2\ndismiss\nshoot 90");
    EXPECT_THAT(game.Dialogs(), ElementsAre("ContinuePopup"));
    const auto board = game.Board();
    // The offer costs 200 of the 450 coins and gives 5 moves. Were the second tap charged too, 50
    // coins would remain.
    game.DoubleTap("OnClickOK");
    game.Run("wait 2");
    EXPECT_EQ(game.Count(ItemId::kCoin), 250);
    EXPECT_EQ(game.Number("moves"), 5);
    EXPECT_EQ(game.Board(), board);
    game.Run("shoot 60");
    EXPECT_EQ(game.Number("moves"), 4);
    EXPECT_EQ(AppState::GetLevel(2)->FailCount(), 0);
}

TEST(Fail, TheContinueOfferWaitsForTheLastShotsFalls) {
    // Two reds hold a column of greens; the one move pops them, and the blues stay.
    const TestBoard board{.text = "R R B B B B B B B B B / G . . . . . . . . . / G", .moves = 1};
    PlayedGame game({.cleared = 1, .boards = {{2, board}}});
    game.Play(2);
    const PuzzleCtrl& puzzle = *PuzzleCtrl::Instance();
    // The angle is searched upwards in half degrees until the traced shot ends in cell {1, 1},
    // next to the reds. The loop relies on the board having such an angle.
    float degrees = 10;
    while (puzzle.TraceShot(degrees) != Brindle::Point{1, 1}) degrees += 0.5f;
    game.Tap(puzzle.stage.AimPoint(degrees));
    while (game.Dialogs().empty()) game.Step();
    EXPECT_THAT(game.Dialogs(), ElementsAre("ContinuePopup"));
    // Stepping one frame at a time stops the test when the dialog first appears, so this proves
    // that the turn had ended by then. Nine bubbles remain, the blues, so the greens have left the
    // board too.
    EXPECT_TRUE(puzzle.IsTurnOver());
    EXPECT_EQ(game.Board().size(), 9);
}

TEST(Fail, TheContinueOfferWaitsForATutorialThatTheLastShotOpens) {
    // Level three's third shot shows how to swap the balls.
    PlayedGame game({.cleared = 2, .boards = {{3, TestBoard::Long(3)}}});
    game.Run("open 3\ndismiss\nshoot 60\nshoot 90\nshoot 120");
    EXPECT_THAT(game.Labels(), Contains("Tab to switch the bubbles."));
    // The third shot spent the last move, yet the offer must not cover the lesson. It comes after
    // the lesson is closed.
    EXPECT_THAT(game.Dialogs(), IsEmpty());
    game.Click("OnClickClose");
    game.Run("wait 1");
    EXPECT_THAT(game.Dialogs(), ElementsAre("ContinuePopup"));
}

TEST(Fail, RetryStartsAfreshAndGivingUpOpensTheMap) {
    PlayedGame game({.cleared = 1, .boards = {{2, TestBoard::Long(1)}}});
    game.Play(2);
    const auto board = game.Board();
    game.Run("shoot 90");
    // Closing the continue offer gives up the level and leads to the dialog with Retry. Closing
    // that one as well, as further down, leads to the map. Both ways count as a fail, hence the
    // count of 2.
    game.Click("OnClickClose");
    game.Click("OnClickRetry");
    game.Run("dismiss");
    EXPECT_EQ(game.Number("moves"), 1);
    EXPECT_EQ(game.Board(), board);

    game.Run("shoot 90");
    game.Click("OnClickClose");
    game.Click("OnClickClose");
    EXPECT_EQ(game.Page(), "LevelPage");
    game.Restart();
    EXPECT_EQ(AppState::GetLevel(2)->FailCount(), 2);
    EXPECT_EQ(game.Number("cleared"), 1);
}

TEST(Pause, HoldsTheShooterAndLeadsBackToARetryOrToTheMap) {
    // With nothing cleared the player starts in level 1 itself, so there is no "open" command.
    PlayedGame game({.boards = {{1, TestBoard::Long(9)}}});
    game.Run("wait 3\nback\nwait 1");
    EXPECT_THAT(game.Dialogs(), IsEmpty()) << "the back key is the tutorial's";

    // The first back opens the pause and the second closes it. The press between them must not
    // shoot: of 9 moves, the one shot before the pause leaves 8.
    game.Run("shoot 90\nback\nwait 1\npress 20 200\nrelease\nwait 1\nback\nwait 1");
    EXPECT_THAT(game.Dialogs(), IsEmpty());
    EXPECT_EQ(game.Number("moves"), 8);

    game.Click("OnClickPause");
    // A retry from the pause gives up the level under way, so it counts as a fail.
    game.Click("OnClickRetry");
    game.Run("dismiss");
    EXPECT_EQ(game.Number("moves"), 9);
    EXPECT_EQ(AppState::GetLevel(1)->FailCount(), 1);

    game.Click("OnClickPause");
    game.Click("OnClickBack");
    EXPECT_EQ(game.Page(), "LevelPage");
}

TEST(Pause, NeverOpensUnderTheDialogThatEndsTheLevel) {
    const std::pair<TestBoard, const char*> cases[] = {{{.text = "R R R R R R R R R R Metal"}, "ClearPopup"},
                                                       {TestBoard::Long(1), "ContinuePopup"}};
    for (const auto& [board, dialog] : cases) {
        PlayedGame game({.cleared = 1, .boards = {{2, board}}});
        // Back is pressed over and over from the shot to the ending. A pause opened on the way
        // would end the loop and fail the check by its name.
        game.Run("open 2\ndismiss\npress 320 400\nrelease");
        while (game.Dialogs().empty()) game.Back();
        EXPECT_THAT(game.Dialogs(), ElementsAre(dialog));
    }
}

TEST(FiveMovesLeft, AVideoAddsThreeMovesOnceALevel) {
    PlayedGame game({.cleared = 1, .ads = Ending::Complete, .boards = {{2, TestBoard::Long(6)}}});
    game.Play(2);
    EXPECT_FALSE(game.CanTap("OnClickWatchVideoAd"));
    game.Run("shoot 90");
    EXPECT_THAT(game.Labels(), Contains("5 Moves Left!"));
    game.Click("OnClickWatchVideoAd");
    game.Click("OnClickWatchAd");
    game.Run("wait 1");
    // Six moves less one shot leave 5, which brings the offer, and the video makes them 8. Three
    // more shots reach 5 again, and this time there must be no offer.
    EXPECT_EQ(game.Number("moves"), 8);

    game.Run("shoot 60\nshoot 120\nshoot 75\nwait 1");
    EXPECT_EQ(game.Number("moves"), 5);
    EXPECT_FALSE(game.CanTap("OnClickWatchVideoAd"));
}

TEST(BadLevel, IsLoggedAndThePlayerIsBackOnTheMapWithNothingLost) {
    PlayedGame game({.cleared = 1, .coins = 30, .boards = {{3, {.colors = {}}}}});
    game.expectsFaults = true;
    // Levels 21 to 40 lose their file, while level 3 stays in package 1 but has no colours. The
    // two faults are met in turn, by Next from level 2 and by opening level 25.
    std::filesystem::remove(game.LevelFolder() + "/Packages/package2.txt");

    game.Run("open 2\ndismiss\nshoot 90");
    game.Click("OnClickNext");
    game.Await("LevelPage");
    game.Run("open 25");
    game.Await("LevelPage");
    EXPECT_THAT(game.Host().Errors(), IsSupersetOf({HasSubstr("package1.txt"), HasSubstr("Level 3 "),
                                                    HasSubstr("package2.txt"), HasSubstr("Level 25 ")}));
    EXPECT_EQ(game.Number("cleared"), 2);
    EXPECT_EQ(game.Count(ItemId::kCoin), 30);

    // Level 3 is refused alone: level 2 of the same package still plays.
    game.Run("open 2\ndismiss\nshoot 90");
    EXPECT_THAT(game.Dialogs(), ElementsAre("ClearPopup"));
}

TEST(BadLevel, WithoutMovesOrWithAFirstShotOfAColourItDoesNotUseIsRefused) {
    const struct {
        TestBoard board;
        const char* fault;
    } cases[] = {
        {{.moves = 0}, "it has 0 moves"},
        {{.moves = -5}, "it has -5 moves"},
        {{.colors = {0, 3}, .startColors = {3, 0, 4}},
         "its first shot 3 is pink (4), which is not one of its colours"},
        {{.startColors = {0, 7}}, "its first shot 2 is colour group 2 (7), which is not one of its colours"},
    };
    // The fault counts shots from 1, so in {3, 0, 4} the colour 4 is shot 3. Level 22 is in the
    // same package and must still open after level 21 is refused.
    for (const auto& [board, fault] : cases) {
        PlayedGame game({.cleared = 22, .boards = {{21, board}}});
        game.expectsFaults = true;
        game.Run("open 21");
        game.Await("LevelPage");
        EXPECT_THAT(game.Host().Errors(),
                    ElementsAre(AllOf(HasSubstr("package2.txt"),
                                      HasSubstr(std::string("level 21 is refused: ") + fault)),
                                HasSubstr("Level 21 ")));

        game.Run("open 22\ndismiss\nshoot 90");
        EXPECT_THAT(game.Dialogs(), ElementsAre("ClearPopup"));
    }
}

// Level 39 has 5 moves and level 40 has 7, so a package read with a level missing would show which.
TEST(BadLevel, APackageThatDoesNotHoldTwentyLevelsIsRefusedWhole) {
    const struct {
        int count;
        std::function<void(std::vector<LevelData>&)> change;
    } cases[] = {
        {19, [](std::vector<LevelData>& levels) { levels.erase(levels.begin() + 18); }},
        {21, [](std::vector<LevelData>& levels) { levels.push_back(levels.back()); }},
    };
    for (const auto& [count, change] : cases) {
        PlayedGame game({.cleared = 40, .boards = {{39, TestBoard::Long(5)}, {40, TestBoard::Long(7)}}});
        game.expectsFaults = true;
        const std::string path = game.LevelFolder() + "/Packages/package2.txt";
        // The temporary file stream lives to the end of this whole statement, so its buffer is
        // still there while the string is read from it.
        std::vector<LevelData> levels =
            Brindle::JsonHelper::FromJson<LevelData>(
                std::string(std::istreambuf_iterator(std::ifstream(path).rdbuf()), {}))
                .value();
        change(levels);
        std::ofstream(path) << Brindle::JsonHelper::ToJson(std::move(levels), false);

        // Package 2 starts at level 21, so the case of 19 levels drops index 18, which is level
        // 39. Each opening logs the package's fault and then the level's, three pairs in all,
        // because a refused package is read again on the next try.
        for (const int level : {39, 40, 21}) {
            game.Run(fmt::format("open {}", level));
            game.Await("LevelPage");
        }
        EXPECT_THAT(
            game.Host().Errors(),
            ElementsAre(AllOf(HasSubstr(path),
                              HasSubstr(fmt::format("it holds {} levels, and a package holds 20", count))),
                        HasSubstr("Level 39 "), HasSubstr(path), HasSubstr("Level 40 "), HasSubstr(path),
                        HasSubstr("Level 21 ")));
        EXPECT_EQ(AppState::GetLevel(40)->StarCount(), 3);

        game.Run("open 41\ndismiss\nshoot 90");
        EXPECT_THAT(game.Dialogs(), ElementsAre("ClearPopup"));
    }
}

}  // namespace
