/*
 * Runs the routines in which a bubble pops, breaks, fills, falls or flies off, and checks what
 * appears on the board, which sounds play and what is reported. Each test starts a routine with
 * board.Run and lets simulated time pass; board.Reporter() stores the calls, the score and the
 * moment of the report in board.report. In the text from Shown a leading number is the score
 * popup. Several tests change or release the piece while its routine or effect is still running,
 * because pieces are reused.
 */
#include <gtest/gtest.h>

#include "board/effects/BubbleEffect.h"
#include "data/AppState.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/pool/BRPool.h"
#include "tests/board/SmallBoard.h"

namespace {

using enum BubbleType;

// Each of a routine's waits may end up to a frame late.
constexpr double kSlack = 0.06;

// A count of 3 is worth 30 points, and the report comes at 0.31 seconds, of which 0.2 are the
// delay passed in. White is the exception: it reports a score of 0 and shows no number.
TEST(Pop, ShowsWhatSuitsTheBubbleAndItsHitter) {
    const struct {
        BubbleType kind, hitType;
        const char *shown, *sounds;
        BubbleState state = BubbleState::Match;
    } cases[] = {
        {Normal, Normal, "30 MatchAnimation", "bubble_pop"},
        {Normal, Rainbow, "30 RainbowMatchAnimation", "bubble_pop"},
        {Ice, Bomb, "30 BurningSmall", "", BubbleState::BombMatch},
        {Ice, Sun, "30 IceCracker", "bubble_pop bubble_ice"},
        {White, Sun, "MatchAnimation", "bubble_pop"},
        {Unlock, Normal, "30 LockCrash", "bubble_pop"},
        {Spinner, Normal, "30 SpinnerCrash", "bubble_pop"},
        {Plus, Normal, "30 b_plus_2", "bubble_pop"},
        {Minus, Normal, "30 b_minus_2", "bubble_pop"},
        {Waterballoon, Normal, "30 PaintMatchEffect", "bubble_pop bubble_paint"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.shown);
        SmallBoard board;
        Bubble& piece = board.Put({5, 0, 2, test.kind});
        // The state matters besides the hitter: Ice in BombMatch burns without a sound, while Ice
        // hit by the Sun cracks with two.
        piece.state = test.state;
        board.Run(piece.CoAnimationMatch(test.hitType, 0.2f, 1, 2, {true, 3, board.Reporter()}));
        board.world.Wait(0.15f);
        // This moment lies within the delay of 0.2, so neither picture nor sound may have come
        // yet.
        EXPECT_EQ(board.Shown() + board.Sounds(), "");
        board.world.Wait(0.3f);
        EXPECT_EQ(board.Shown(), test.shown);
        EXPECT_EQ(board.Sounds(), test.sounds);
        EXPECT_EQ(board.report.calls, 1);
        EXPECT_EQ(board.report.score, test.kind == White ? 0 : 30);
        EXPECT_NEAR(board.report.time, 0.31, kSlack);
    }
}

// The piece has color 2 and the match color 4. A plain hit paints the effect in 4, a LineBurster
// in the piece's own 2. With false as the first value there is no score and no popup.
TEST(Pop, TakesTheMatchsColorUnlessASpecialHitIt) {
    SmallBoard board{"2"};
    for (const auto& [hitType, color] : {std::pair{Normal, 4}, {LineBurster, 2}}) {
        board.Run(board.grid.Get(0, 0)->CoAnimationMatch(hitType, 0, 0, 4, {false, 1, board.Reporter()}));
        board.world.Wait(0.2f);
        EXPECT_EQ(board.grid.Owner().Find("MatchAnimation")->Get<ParticleSystem>()->color, PopColor(color));
        EXPECT_EQ(board.Shown() + board.Sounds(), "MatchAnimation");
        EXPECT_EQ(board.report.score, 0);
        // The first effect has to be gone before the next round, because Find looks it up by name
        // and could return the old one.
        board.world.Wait(1);
    }
}

// Code 31 holds the colors 3 and 1. A plain match of color 3 takes the 3 away and leaves 1, while
// the bomb leaves the code as it is. The record changes before any time has passed.
TEST(Pop, ATwoColorBubbleLosesOneColorToAPlainBallAndLooksWholeAgain) {
    SmallBoard board;
    Bubble& bombed = board.Put({4, 0, 31});
    Bubble& piece = board.Put({5, 0, 31});
    board.Run(bombed.CoAnimationMatch(Bomb, 0.1f, 1, 3, {}));
    board.Run(piece.CoAnimationMatch(Normal, 0.1f, 1, 3, {}));
    EXPECT_EQ(bombed.bubbleInfo.c, 31);
    EXPECT_EQ(piece.bubbleInfo.c, 1);

    // Something else changes the state while the pop still plays. The routine restores the
    // picture, scale, color and place, but must not write the state back.
    piece.state = BubbleState::Drop;
    board.world.Wait(0.5f);
    EXPECT_EQ(board.Look(piece), "b_green");
    EXPECT_EQ(piece.sprite->Owner().Scale(), Vec2(1));
    EXPECT_EQ(piece.sprite->color, Color::White());
    EXPECT_EQ(piece.Owner().LocalPosition(), Vec3(0));
    EXPECT_EQ(piece.state, BubbleState::Drop);
}

// The LineBurster reports at 0.41 seconds, the others at 0.11. Rainbow shows its score alone,
// without effect or sound.
TEST(Special, FiresItsOwnEffectWhichOutlivesIt) {
    const struct {
        BubbleType kind;
        const char *shown, *sounds;
        double time;
    } cases[] = {
        {LineBurster, "10 LineBurster", "bubble_lineburster", 0.41},
        {Bomb, "10 BurningBig", "bubble_bomb bubble_pop", 0.11},
        {Sun, "10 SunPang", "bubble_Sun", 0.11},
        {RotationFirecracker, "10 Firecracker", "bubble_firecracker", 0.11},
        {Rainbow, "10", "", 0.11},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.shown);
        SmallBoard board;
        Bubble& piece = board.Put({2, 0, 0, test.kind});
        board.Run(piece.CoAnimationSpecialMatch(0, {true, 1, board.Reporter()}));
        board.world.Wait(0.5f);
        // The piece is redrawn and given back to the pool in the middle of the effect. An effect
        // that hung on the piece would vanish here.
        piece.SetData({});
        Brindle::BRPool::Abandon(piece);
        EXPECT_EQ(board.Shown(), test.shown);
        EXPECT_EQ(board.Sounds(), test.sounds);
        EXPECT_NEAR(board.report.time, test.time, kSlack);
        board.world.Wait(1.6f);
        EXPECT_EQ(board.Shown(), "");
    }
}

// Blocks show one crash for each cell they cover: three for Stone2x2, two for Iron2x1. Plain
// obstacles report at once, while covers, the Chain and the OctopusBalloon take 0.5 seconds.
TEST(Break, EachObstacleBreaksInItsOwnWayAndACoverLeavesItsColor) {
    const struct {
        BubbleType kind;
        const char* shown;
        double time;
        const char* look = "";
    } cases[] = {
        {Chain, "ChainCracker MatchAnimation", 0.5},
        {Stone, "StoneCrash", 0},
        {Stone2x2, "StoneCrash StoneCrash StoneCrash", 0},
        {Iron2x1, "IronCrash IronCrash", 0},
        {Metal, "MetalCrash", 0},
        {Spike, "SpikeCrash", 0},
        {ShurikenDisable, "ShurikenCrash", 0},
        {Honey, "HoneyCrash", 0},
        {Whitehole, "WhiteholeCrash", 0},
        {Whitehole2, "Whitehole2Crash", 0},
        {OctopusBalloon, "OctopusballoonPiece", 0.5},
        {Cloud, "CloudCracker", 0.5, "b_green"},
        {SpaceDust, "SpaceDustCrash", 0.5, "b_green"},
        {Ink, "InkCrash", 0.5, "b_green"},
        {Ice, "IceCracker", 0.5, "b_green"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.shown);
        SmallBoard board;
        Bubble& piece = board.Put({5, 0, 1, test.kind});
        // For a cover the record is already Normal when the routine starts, while the picture
        // still shows the cover. The routine then draws the color beneath, b_green for code 1.
        if (*test.look) piece.bubbleInfo.t = Normal;
        board.Run(piece.CoAnimationBreak(test.kind, 0, {true, 2, board.Reporter()}));
        board.world.Wait(0.6f);
        EXPECT_EQ(board.Look(piece), test.look);
        // Only the end of the text is compared, since the score popup may stand before the
        // effects.
        EXPECT_TRUE(board.Shown().ends_with(test.shown)) << board.Shown();
        EXPECT_EQ(board.report.score, 20);
        EXPECT_NEAR(board.report.time, test.time, kSlack);
    }
}

// The break waits 0.2 seconds, and the piece turns into a blue bubble in the meantime. The late
// burst must neither hide that bubble nor bring back the old color.
TEST(Break, ABubbleThatWasRedrawnBeforeItsCoverBurstStaysInView) {
    SmallBoard board;
    Bubble& piece = board.Put({5, 0, 1, Cloud});
    piece.bubbleInfo.t = Normal;
    board.Run(piece.CoAnimationBreak(Cloud, 0.2f, {}));
    board.Run(piece.CoChangeWaterballoonBubble(0, 2));
    board.world.Wait(1);
    EXPECT_EQ(board.Look(piece), "b_blue");
}

TEST(White, ScoresAtOnceAndShowsItsColorWhenTheFillIsFull) {
    SmallBoard board;
    Bubble& piece = board.Put({5, 0, 0, White});
    // The new record is in place before the animation starts, so only the picture lags behind: it
    // stays white at 0.55 seconds and is pink by 0.85.
    piece.bubbleInfo = {5, 0, 4, Normal};
    board.Run(piece.CoAnimationWhite(0, {true, 2, board.Reporter()}));
    board.world.Wait(0.55f);
    EXPECT_EQ(board.report.score, 20);
    EXPECT_EQ(board.Look(piece), "b_white");
    board.world.Wait(0.3f);
    EXPECT_EQ(board.Look(piece), "b_pink");
    EXPECT_EQ(board.Shown(), "");
}

// The rules wait for the report, so a board without pictures must keep the same timing, score and
// final place as one that shows the fall.
TEST(Fall, EndsOnTheFloorWithTheDropScoreInTheSameTimeWithOrWithoutAPicture) {
    std::vector<double> times;
    for (const bool hasPicture : {true, false}) {
        SmallBoard board({"0"}, {.hasPicture = hasPicture});
        Bubble& piece = *board.grid.Get(0, 0);
        board.Run(piece.CoAnimationDrop(0.1f, 0.5f, {0, 0, 1}, {2, -6, 0}, board.Reporter()));
        board.world.Wait(1.08f);
        EXPECT_NEAR(glm::distance(piece.Owner().LocalPosition(), Vec3(2, -6, 0)), 0, 1e-4f);
        EXPECT_EQ(board.Shown(), hasPicture ? "50 DropAnimation DropAnimation" : "");
        EXPECT_EQ(board.report.score, 50);
        times.push_back(board.report.time);
    }
    EXPECT_NEAR(times[0], 1.01, kSlack);
    // The two times are compared exactly, not within the slack: both runs have to report on the
    // very same step of the simulated clock.
    EXPECT_EQ(times[0], times[1]);
}

// The exception comes from the callback that was passed in, yet it is caught around the fall. It
// is counted once and logged with the number 12 taken from the grid.
TEST(Fall, AFailureIsReportedWithTheLevel) {
    SmallBoard board{"0"};
    board.grid.levelNumber = 12;
    const Bubble::ReturnPoint failing = [](Bubble&, int) { throw std::runtime_error("broken"); };
    board.Run(board.grid.Get(0, 0)->CoAnimationDrop(0, 0.1f, {}, {1, -1, 0}, failing));
    board.world.Wait(1);
    // AppState is shared, so the 1 holds only if the count is zero when this test begins.
    EXPECT_EQ(AppState::Get().flurryHelper.BugCount(), 1);
    EXPECT_EQ(board.world.log->Take(LogLevel::Warning),
              std::vector<std::string>{"BUG From=CoAnimationDrop4,E=broken,Level=12,"});
}

// The pieces go to five columns in turn, and the sixth starts again with the first. Each lands
// between 8 and 12 in height.
TEST(ClearBonus, BubblesFanOutAndAreWorthMoreEach) {
    const std::pair<float, float> columns[] = {{-1, 1},     {-2.5f, -1}, {1, 2.5f},
                                               {-4, -2.5f}, {2.5f, 4},   {-1, 1}};
    SmallBoard board;
    int index = 0;
    for (const auto& [left, right] : columns) {
        // The cell uses the index before the increment and the animation the one after it: the
        // piece at (0,0) flies as number 1 for 100 points, the last as number 6 for 600.
        Bubble& piece = board.Put({index++, 0});
        board.Run(piece.CoClearAnimation(index, board.Reporter()));
        board.world.Wait(1);
        const Vec3 position = piece.Owner().LocalPosition();
        EXPECT_TRUE((Rect{{left, 8}, {right, 12}}.Contains(position))) << index;
        EXPECT_EQ(board.report.score, index * 100);
    }
}

TEST(Effects, AreSkippedOutOfViewAndDoNotWaitOnAHiddenPage) {
    SmallBoard board{"0"};
    EXPECT_FALSE(BubbleEffect::Show(Effect::MatchAnimation, board.Put({0, 40})));
    ASSERT_TRUE(BubbleEffect::Show(Effect::MatchAnimation, *board.grid.Get(0, 0)));
    // Hiding the board ends the effect at once. It must not wait and go on when the board is shown
    // again, so nothing is left without any time passing.
    board.grid.Owner().SetActive(false);
    board.grid.Owner().SetActive(true);
    EXPECT_EQ(board.Shown(), "");
}

}  // namespace
