/*
 * Plays whole games by script and checks what the player meets on the play screen: layout,
 * controls, draw cost, praise, the dialogs before a level, and the reasons the driver gives for
 * refusing a command. Each test builds a PlayedGame, feeds it script lines or clicks by handler
 * name, and reads back labels, dialogs or UserData. A PlayedGame without settings starts inside a
 * level, so its script can begin with dismiss; one with cleared levels has to open a level first.
 */
#include "data/player/UserData.h"
#include "engine/draw/DrawList.h"
#include "puzzle/PuzzleCtrl.h"
#include "screens/play/PlayPage.h"
#include "tests/e2e/support/PlayedGame.h"
#include "tools/driver/GameState.h"
#include "widgets/Dialog.h"

using namespace testing;

namespace {

// Looks the current page up afresh at each call and needs a play page to be open.
PuzzleCtrl& Puzzle() {
    return *GameState::CurrentPlayPage()->puzzle;
}

TEST(PlayScreen, StandsWhereTheLevelsAreTuned) {
    PlayedGame game;
    game.Run("dismiss\nwait 1");
    EXPECT_NEAR(Puzzle().stage.boardRoot->Position().y, PuzzleStage::kDefaultTopY, 0.001);
    EXPECT_NEAR(Puzzle().stage.bottom->Position().y, PuzzleStage::kDefaultBottomY, 0.001);
}

TEST(PlayScreen, NoControlAimsOrIsOutOfReachOnAnyScreen) {
    for (const Vec2 size : {Vec2(640, 1136), Vec2(540, 1200), Vec2(768, 1024)}) {
        PlayedGame game({.cleared = 41,
                         .coins = 900,
                         .boards = {{42, TestBoard::Long(6)}},
                         .host = {.screen = {.size = size}}});
        game.Run("open 42\ndismiss\nshoot 90");
        for (const char* control : {"OnClickPause", "OnClickWatchVideoAd", "OnClickRewardAlarmPopup",
                                    "OnClickFirecracker", "OnClickUnlimitedMoves"}) {
            game.Click(control);
            EXPECT_THAT(game.Dialogs(), SizeIs(1)) << control << " at " << size.x;
            game.Click("OnClickClose");
        }
        // This is the scripted shot alone; a click on a control that also aimed would add to it.
        EXPECT_EQ(UserData::ShootCount(), 1);
    }
}

TEST(PlayScreen, ATurnTakesFewDrawCalls) {
    PlayedGame game({.cleared = 41, .boards = {{42, TestBoard::Long(6)}}});
    game.Run("open 42\ndismiss\npress 320 400\nrelease");
    // The costliest frame of the two seconds after the release is what counts.
    std::size_t most = 0;
    for (int frame = 0; frame < 2 * Headless::kFramesPerSecond; ++frame) {
        DrawList picture;
        game.Host().Step(&picture);
        most = std::max(most, picture.batches.size());
    }
    // The lower bound fails a run in which nothing was drawn at all.
    EXPECT_THAT(most, AllOf(Gt(0), Le(25)));
}

TEST(PlayScreen, PraiseGrowsWithTheDrop) {
    const std::vector<std::string> words = {"Nice!", "Great!", "Awesome!", "Amazing!"};
    // The number of drops and the index of its word, -1 for none. Both sides of each step are
    // tried: 4 and 5, 6 and 7, 11 and 12, 17 and 18.
    const std::pair<int, int> cases[] = {{4, -1}, {5, 0}, {6, 0}, {7, 1}, {11, 1}, {12, 2}, {17, 2}, {18, 3}};
    PlayedGame game;
    game.Run("dismiss");
    for (const auto& [drops, index] : cases) {
        Puzzle().onPraise(drops);
        game.Wait(0.5);
        // Times gets 1 or 0 from the comparison, so exactly one of the four words shows, or none.
        EXPECT_THAT(game.Labels(), Contains(AnyOfArray(words)).Times(index >= 0)) << drops;
        if (index >= 0) {
            EXPECT_THAT(game.Labels(), Contains(words[index]));
        }
        // Together with the 0.5 above, a word has 1.2 seconds to go away; one left over would be
        // counted in the next case.
        game.Wait(0.7);
    }
}

TEST(PlayScreen, ADialogThatOthersOpenHoldsTheShooterToo) {
    PlayedGame game;
    game.Run("dismiss");
    Dialog::Open("RestorePopup", std::string("A notice"));
    game.Run("wait 1\npress 20 200\nrelease\nwait 1");
    EXPECT_EQ(UserData::ShootCount(), 0);
    // Run throws when a command cannot be carried out, so this shot proves without an expectation
    // that the shooter is free again.
    game.Run("dismiss\nshoot 90");
}

TEST(StartChain, TheBonusOrATutorialComesFirstAndQuestsFollowAfterLevelTwenty) {
    const std::pair<int, std::vector<std::string>> cases[] = {{5, {}},
                                                              {7, {}},
                                                              {8, {"DailyBonusPopup"}},
                                                              {22, {"DailyBonusPopup", "DailyQuestPopup"}},
                                                              {31, {"DailyQuestPopup"}}};
    for (const auto& [level, expected] : cases) {
        PlayedGame game({.cleared = level - 1});
        game.Run("open " + std::to_string(level) + "\ndismiss\nclock 24");
        game.Click("OnClickPause");
        game.Tap("OnClickRetry");
        game.Wait(0.6);

        std::vector<std::string> seen;
        game.WaitUntil("the shooter", [&] {
            // The condition is polled, so the same dialog is met many times; only a change from
            // the last one recorded is kept, which preserves the order.
            for (const std::string& dialog : game.Dialogs())
                if (dialog.starts_with("Daily") && (seen.empty() || seen.back() != dialog))
                    seen.push_back(dialog);
            game.TapThrough();
            return Puzzle().TakesInput();
        });
        EXPECT_EQ(seen, expected) << "level " << level;
    }
}

TEST(DriverGame, CommandsThatCannotBeCarriedOutSayWhy) {
    // The scripts share one game and run in this order. No level is open before the last one, so
    // "shoot 200" has to fail on its angle before a level is asked for.
    const std::pair<const char*, const char*> cases[] = {
        {"dismiss", "no level is being played"},
        {"autoplay", "no level is being played"},
        {"open 61", "there is no level 61"},
        {"shoot 200", "between 0 and 180"},
        {"open 2\nshoot 90\nshoot 90", "line 3: shoot 90: the level is over"}};
    PlayedGame game({.cleared = 1});
    for (const auto& [script, reason] : cases)
        EXPECT_THAT([&] { game.Run(script); }, ThrowsMessage<DriverError>(HasSubstr(reason)));
}

}  // namespace
