#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "data/player/InventoryData.h"
#include "data/player/UserData.h"
#include "engine/core/Messenger.h"
#include "puzzle/aim/GuideArea.h"
#include "puzzle/aim/ShotTracer.h"
#include "puzzle/hud/ComboProgress.h"
#include "puzzle/stage/StageButton.h"
#include "tests/puzzle/support/Level.h"

namespace {

using Brindle::Point;

// Straight shots burst on the spike, so the board never changes.
constexpr const char* kStillBoard = "R R G G . Spike . B B";

std::pair<int, int> Balls(const Level& level) {
    const auto color = [](const Bubble* ball) { return ball ? ball->bubbleInfo.c : -1; };
    return {color(level->CurrentBall()), color(level->NextBall())};
}

void ShootStraight(Level& level) {
    level.FireAt(90);
    level.FinishTurn();
}

int TimesPlayed(const Level& level, std::string_view clip) {
    return std::ranges::count_if(level.world.audio->played,
                                 [&](const auto& voice) { return voice.clip.ends_with(clip); });
}

void Listen(Level& level, std::string message) {
    Messenger::AddListener(message, level.puzzle, [&level, message] { level.events.push_back(message); });
}

TEST(Aim, KeepsTenDegreesOffTheHorizontalAndIgnoresATouchFarBelow) {
    for (const auto& [touch, aim] : {std::pair{0, 10}, {-5, 10}, {45, 45}, {175, 170}, {-175, 170}})
        EXPECT_NEAR(AngleOf(*ShotTracer::AimDirection(DirectionOf(touch), {})), aim, 0.01) << touch;
    EXPECT_FALSE(ShotTracer::AimDirection({0, -1}, {}));
}

// Landing cells worked out on paper. Positions are (x, y) from the centre of (5, 0): lines lie 0.89 apart,
// odd lines are shifted right by half a cell of 1.03. The ball sets off from (0, -11.9) and moves 0.445 a
// step; the walls stand on the outermost centres, at x = -5.15 and 5.15, and a step that would cross one ends
// on it. A step stops the ball when it passes within 0.6077 (0.59 of a cell) of a bubble's centre that lies
// beside it, not beyond either of its ends; the ball then takes the cell of the last point that it reached,
// or of the last one before it whose cell is free, and a path that gets within half a line of the top line
// ends there.
struct TracedShot {
    const char* board;
    float degrees;
    Point cell;
    int bounces;
};

constexpr const char* kTopLine = "R G B G B G B G B G B";
constexpr const char* kTwoBelowTheTop = "R G B G B G B G B G B / . . . . G B";
constexpr const char* kHangingPair = "R G B G B G B G B G B / . G / . G";

constexpr TracedShot kTracedShots[] = {
    // The step from y -1.22 to -0.775 passes 0.515 from (4, 1) and (5, 1), so the ball stops at (0, -1.22),
    // in line 1 between those two taken cells; one step back, (0, -1.665) is in line 2.
    {kTwoBelowTheTop, 90, {5, 2}, 0},
    // Steps of (0.286, 0.341) meet the right wall at y -5.76; 15 steps after it the ball is at (0.86, -0.65),
    // and the next step would pass 0.55 from (6, 0).
    {kTopLine, 50, {5, 1}, 1},
    // Steps of (0.385, 0.2225) meet the right wall at y -8.93 and the left, 5.95 higher, at -2.98; 11 steps
    // after it the ball is at (-0.91, -0.53), and the next step would pass 0.52 from (4, 0).
    {kTopLine, 30, {4, 1}, 2},
    // Each crossing from wall to wall climbs 1.816, the first half of that, so the sixth bounce is on the
    // left wall at y -1.91. 18 steps of (0.438, 0.077) on, the ball is at (2.74, -0.52), having passed
    // (7, 0) 0.63 away, and the next step would pass 0.45 from (8, 0).
    {kTopLine, 10, {7, 1}, 6},
    // Off the left wall at y -4.26 with steps of (0.249, 0.369): 5 steps on, the ball is at (-3.91, -2.42),
    // and the next step grazes (1, 2), passing 0.54 from its centre.
    {kHangingPair, 124, {1, 3}, 1},
    // Half a degree flatter, off the wall at y -4.41: the ball passes (1, 2) 0.64 and (1, 1) 0.72 from their
    // centres, out of reach, and its path ends at (-2.38, -0.37), in (3, 0), which is taken; the point
    // before, (-2.63, -0.74), is in (2, 1).
    {kHangingPair, 124.5f, {2, 1}, 1},
    // A degree steeper than the graze, off the wall at y -3.97 with steps of (0.242, 0.373): 4 steps on,
    // the ball is at (-4.18, -2.48), in (0, 3). The next step ends 0.37 from the centre of (1, 2), but that
    // centre lies beyond its end; the step after passes it 0.33 away, so the ball stops in (1, 2), which is
    // taken, and goes back into (0, 3). Steps a third of a line long, or a tenth longer or shorter, would
    // end it in (1, 3).
    {kHangingPair, 123, {0, 3}, 1},
};

TEST(Aim, EveryShotLandsWhereItWasTracedAndSoundsItsBounces) {
    for (const auto& [board, degrees, cell, bounces] : kTracedShots) {
        Level level{board, {.startColors = {0}}};
        EXPECT_EQ(level->TraceShot(degrees).ToString(), cell.ToString()) << degrees;
        level.FireAt(degrees);
        level.FinishTurn();
        const Bubble* ball = level->Grid().Get(cell);
        EXPECT_TRUE(ball && ball->bubbleInfo.c == 0) << degrees << " leaves " << level.Board();
        EXPECT_EQ(TimesPlayed(level, "bubble_bounce"), bounces) << degrees;
    }
}

TEST(Aim, NothingIsFiredFromOutsideThePlayAreaOrUnderTheCurtain) {
    Level level{kStillBoard};
    level.world.Press(level->stage.AimPoint(90));
    level.world.Move({600, 100});
    level.world.Release();

    level.world.Press(level->stage.AimPoint(90));
    level->stage.playCurtain->SetActive(true);
    level.world.Release();
    level->stage.playCurtain->SetActive(false);
    level.world.Wait(2);
    EXPECT_EQ(level->MoveCount(), 0);
}

TEST(Aim, MarksTheCellsThatABoosterWouldTake) {
    using enum BubbleType;
    for (const auto& [ball, markers] :
         {std::pair{Normal, 0}, {LineBurster, 12}, {Bomb, 19}, {Rainbow, 3}, {Firecracker, 3}}) {
        Level level{". . . . G G / . . . . G / . . . . . Spike"};
        if (ball != Normal) level.Arm(ball);
        level.world.Press(level->stage.AimPoint(ball == Rainbow ? level.AngleTo({3, 1}) : 90));
        EXPECT_EQ(level->Owner().GetAllBelow<GuideArea>().size(), markers) << BubbleTypeName(ball);
        level->SetAimDisable();
        EXPECT_TRUE(level->Owner().GetAllBelow<GuideArea>().empty());
    }
}

TEST(Flight, ABallNeverTakesACellThatWasFilledWhileItFlew) {
    Level level{"G"};
    level.Fire("R", {5, 0});
    const Lease<Bubble> squatter = level->stage.grid->CreateInWhitehole({5, 0, 2});
    level.FinishTurn();
    EXPECT_EQ(level->Grid().Get(5, 0), squatter);
    EXPECT_EQ(level->Grid().GetRemainCount(), 3);
    EXPECT_EQ(level.StrayCount(), 0);
}

TEST(Flight, ABallKeepsItsPathWhileTheBoardSlides) {
    std::string board;
    for (int y = 0; y < 10; ++y) board += "G . . . . . . . . G / G . . . . . . . . G / ";
    Level level{board + "R / R / B / B / B / B"};
    level.Fire("R", {1, 20});
    level.WaitUntil([&] { return !level.Events("Praise").empty(); });
    level.world.Frames(8);
    const float height = level->Grid().Owner().LocalPosition().y;
    level.Fire("Y", {5, 0});
    level.FinishTurn();
    EXPECT_LT(level->Grid().Owner().LocalPosition().y, height - 1);
    EXPECT_EQ(level.At({5, 0}).bubbleInfo.c, 3);
    EXPECT_NEAR(level->Grid().Owner().LocalPosition().y, (19 - 9.5f) * 0.89f, 0.001f);
}

TEST(Balls, TheLevelsOwnColoursComeFirstAndSwapByATap) {
    Level level{kStillBoard, {.startColors = {2, 0, 1}}};
    EXPECT_EQ(Balls(level), std::pair(2, 0));
    level.world.Tap(level->stage.SwapPoint());
    EXPECT_EQ(Balls(level), std::pair(0, 2));
    level->BallChange();
    EXPECT_EQ(Balls(level), std::pair(0, 2)) << "not while they move";
    ShootStraight(level);
    EXPECT_EQ(Balls(level), std::pair(2, 1));
}

TEST(Balls, AreColoursThatCanMatchAndNeverThreeAlikeInARow) {
    Level level{"R R Y . . Spike . . P B B", {.moves = 50, .colors = {0, 1, 2, 3, 4}}};
    std::vector<int> colors;
    for (int shot = 0; shot < 40; ++shot) {
        colors.push_back(Balls(level).first);
        ShootStraight(level);
    }
    EXPECT_THAT(std::set(colors.begin(), colors.end()), testing::ElementsAre(0, 2));
    for (const int color : {0, 2}) EXPECT_TRUE(std::ranges::search_n(colors, 3, color).empty());
}

TEST(Balls, OneWhoseColourHasLeftTheBoardIsRecoloured) {
    Level level{"R R G", {.startColors = {0, 0, 0}}};
    level.Land("R", {0, 1});
    EXPECT_EQ(Balls(level), std::pair(1, 1));
}

TEST(Booster, CostsNoMoveAndIsChargedOnlyWhenShot) {
    Level level{kStillBoard, {.moves = 5, .number = 10, .startColors = {2, 0}}};
    InventoryData::Gain("Bomb", 3, "test");
    const int bombs = InventoryData::GetItemCount("Bomb");
    Listen(level, "REQUEST_USE2BOMB");

    level.Arm(BubbleType::Bomb);
    level.world.Tap(level->stage.SwapPoint());
    EXPECT_EQ(level->CurrentItemType(), BubbleType::Normal) << "the cancel button stands there now";
    EXPECT_EQ(level.Events(), "Moves 6, Moves 5");
    EXPECT_EQ(InventoryData::GetItemCount("Bomb"), bombs);

    level.Land("Bomb", {10, 0});
    EXPECT_EQ(level.Events("REQUEST"), "");
    level.Land("Bomb", {10, 0});
    EXPECT_EQ(level.Events("REQUEST"), "REQUEST_USE2BOMB");
    EXPECT_EQ(level.Events("Used"), "Used Bomb, Used Bomb");
    EXPECT_EQ(InventoryData::GetItemCount("Bomb"), bombs - 2);
    EXPECT_EQ(level->RemainCount(), 5);
    EXPECT_EQ(level->MoveCount(), 0);
    EXPECT_EQ(Balls(level).second, 0);
}

TEST(Booster, IsFreeOnItsOwnLevelWhichPointsAtItAfterThreeShots) {
    Level level{kStillBoard, {.number = 9}};
    const int bombs = InventoryData::GetItemCount("Bomb");
    for (const char* hints : {"", "", "Hint Bomb"}) {
        ShootStraight(level);
        EXPECT_EQ(level.Events("Hint"), hints);
    }
    level.Land("Bomb", {10, 0});
    EXPECT_EQ(InventoryData::GetItemCount("Bomb"), bombs);
    EXPECT_EQ(UserData::UseBombCount(), 0);
}

TEST(Booster, ASecondOneReplacesTheFirstWithoutASecondMove) {
    Level level{kStillBoard, {.moves = 5}};
    level.Arm(BubbleType::Bomb);
    level.Arm(BubbleType::Rainbow);
    EXPECT_EQ(level->CurrentItemType(), BubbleType::Rainbow);
    level->ItemCancel(true);
    level.WaitForInput();
    EXPECT_EQ(level.Events(), "Moves 6, Moves 5");
    EXPECT_TRUE(level->NextBall());
}

TEST(Booster, IsRefusedWithNoMoveLeftAndTheLevelEnds) {
    Level level{"R R R R R R R R R R G", {.moves = 1}};
    level.Fire("R", {0, 1});
    level.WaitForMatch();
    level.WaitUntil([&] { return level->ballChangeState == BallChangeState::None; });
    ASSERT_EQ(level->State(), GAMESTATE::PLAY);
    level->BallBomb(true);
    level.WaitFor("End fail");
    EXPECT_EQ(level->CurrentItemType(), BubbleType::Normal);
}

TEST(Booster, ThirtyFallsEarnAFreeFirecracker) {
    // Blues that hang from the last red of the top line: 27 in four lines, and two in a fifth.
    const std::string blues =
        "R R R R . . . . . . G / . . . B B B B B B / . . . B B B B B B B / . . . B B B B B B B / . . . B B B "
        "B B B B / . . . B B";
    Level oneShort{blues};
    oneShort.Land("R", {0, 1});
    EXPECT_EQ(oneShort.Events(), "Moves 19, Praise 29");
    EXPECT_FALSE(oneShort->stage.firecrackerComboProgress->IsFullGauge());

    Level level{blues + " B"};
    const int owned = InventoryData::GetItemCount("Firecracker");
    level.Land("R", {0, 1});
    EXPECT_EQ(level.Events(), "Moves 19, Praise 30, Charged, Hint Firecracker");
    EXPECT_TRUE(level->stage.firecrackerComboProgress->IsFullGauge());

    level.Arm(BubbleType::Firecracker);
    ShootStraight(level);
    EXPECT_EQ(InventoryData::GetItemCount("Firecracker"), owned);
    EXPECT_FALSE(level->hasFirecrackerBubble);
    EXPECT_FALSE(level->stage.firecrackerComboProgress->IsFullGauge());
}

TEST(Shots, AskForTheHighestAchievementReached) {
    Level level{kStillBoard};
    Listen(level, "REQUEST_SHOOT100");
    Listen(level, "REQUEST_SHOOT1000");
    for (const int before : {98, 99, 999}) {
        UserData::SetShootCount(before);
        ShootStraight(level);
    }
    EXPECT_EQ(level.Events("REQUEST"), "REQUEST_SHOOT100, REQUEST_SHOOT1000");
}

}  // namespace
