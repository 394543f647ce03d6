/*
 * Plays whole turns on small boards and checks how a level goes on or ends. A board is written as
 * text, with cells parted by spaces, lines by slashes and a dot for an empty cell. Tests shoot a
 * ball at a cell, wait for an event or a number of frames, and compare the recorded events, the
 * score and the board that is left. Many of them aim at one moment of a turn, so they first assert
 * that this moment was really met.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/bubble/BubbleRect.h"
#include "data/player/InventoryData.h"
#include "engine/ui/Canvas.h"
#include "puzzle/hud/Mission.h"
#include "tests/puzzle/support/Level.h"

namespace {

std::string FullLines(int count) {
    std::string board;
    // Lines hold 11 and 10 bubbles in turn, and no two neighbours share a colour, so nothing here
    // forms a group. The trailing slash lets a caller append a further line.
    for (int y = 0; y < count; ++y) board += y % 2 ? "G B G B G B G B G B / " : "Y P Y P Y P Y P Y P Y / ";
    return board;
}

TEST(Clear, DropsWhatIsLeftAndTurnsEachUnusedMoveIntoPoints) {
    Level level{"R R Metal", {.moves = 4, .starScores = {100, 680, 681}}};
    level.Land("R", {0, 1});
    level.WaitFor("End");
    EXPECT_EQ(level.Events(), "Moves 3, Praise 0, ClearAnimation, Bonus 2, Bonus 1, Bonus 0, End clear");
    // 30 for the three reds, 50 for the metal that drops, and 600 for three unused moves at 100,
    // 200 and 300. The sum of 680 just reaches the second star and misses the third by one point.
    EXPECT_EQ(level.Score(), 30 + 50 + 600);
    EXPECT_EQ(level->scoreInfo.star, 2);
    EXPECT_EQ(level.Board(), "");
    EXPECT_EQ(level.StrayCount(), 0);
}

TEST(Clear, WinsOverTheLastMove) {
    Level level{"R R", {.moves = 1}};
    level.Land("R", {0, 1});
    level.WaitFor("End");
    // With no move left there is no Bonus event, and the empty board decides before the lack of
    // moves does.
    EXPECT_EQ(level.Events(), "Moves 0, Praise 0, ClearAnimation, End clear");
}

TEST(Clear, TakesBackABallThatIsStillInTheAir) {
    Level level{"R R R R R R R R R R Metal"};
    level.Fire("R", {0, 1});
    level.WaitForMatch();
    // This second ball is in flight when the first one's turn clears the level; it must end up
    // neither on the board nor as a stray.
    level.FireAt(10);
    level.WaitFor("End clear");
    EXPECT_EQ(level.Board(), "");
    EXPECT_EQ(level.StrayCount(), 0);
}

// A red ball at the end of the snake pops it for so long that a blue ball shot when the pops end lands after
// the honey has left for the green, and bursts the honey. The blue's turn ends before the green has turned.
constexpr const char* kSnakeBesideHoney =
    "Honey G . R R R R R R R R / . . . . . . . . . R / . R R R R R R R R R R / . R / . R R R R R R R R R";
// From the end of a turn's pops to its end: three calls of HONEY, one of SPIKE and two of END.
constexpr int kFramesFromPopsToEnd = 6;

TEST(Clear, ComesOfAnEarlierTurnsHoneyThatLandsAfterTheLastTurnHasEnded) {
    Level level{kSnakeBesideHoney, {.moves = 2}};
    level.Fire("R", {9, 5});
    level.WaitFor("Praise");
    level.Fire("B", {0, 1});
    // The second Praise belongs to the blue ball, whose turn is the last one.
    level.WaitUntil([&] { return level.Events("Praise") == "Praise 0, Praise 0"; });
    level.world.Frames(kFramesFromPopsToEnd + 1);
    // Without both of these the end would prove nothing: no move is left and the green is still
    // there, so only the honey in flight keeps the level from being lost.
    ASSERT_EQ(level->RemainCount(), 0);
    ASSERT_EQ(level.Board(), ". G");

    level.WaitFor("End");
    EXPECT_EQ(level.Events("End"), "End clear");
}

TEST(Fail, EndsTheLevelUntilItIsContinued) {
    Level level{"R G", {.moves = 1}};
    level.Land("B", {5, 0});
    EXPECT_EQ(level.Events("End"), "End fail");
    EXPECT_EQ(level->State(), GAMESTATE::OVER);
    EXPECT_FALSE(level->CurrentBall());

    // The level has to be continued before the moves are added; the next shot then takes one of
    // the five.
    level->ContinueGame();
    level->AddMove(5);
    EXPECT_TRUE(level->CurrentBall() && level->NextBall());
    level.Land("B", {8, 0});
    EXPECT_EQ(level->RemainCount(), 4);
}

TEST(Fail, MovesThatArriveInAnyFrameOfTheLastTurnKeepTheLevelGoing) {
    for (int frames = 0;; ++frames) {
        Level level{"R G", {.moves = 1}};
        level.Fire("B", {5, 0});
        level.world.Frames(frames);
        // The only way out of the loop: each round waits one frame longer, until the level is
        // already over when the moves would arrive.
        if (level->State() == GAMESTATE::OVER) break;
        level->AddMove(3);
        level.FinishTurn();
        // The shot has used up the single move, so exactly the three added ones remain.
        ASSERT_EQ(level->RemainCount(), 3) << frames;
        ASSERT_TRUE(level->TakesInput() && level->NextBall()) << frames;
    }
}

TEST(Moves, PlusAndMinusAreShownAfterTheirPopAndNeverGoBelowZero) {
    Level plus{"R Plus:R G", {.moves = 1}};
    plus.Land("R", {0, 1});
    // The move count is 0 while the plus is still popping, and that must not end the level.
    EXPECT_EQ(plus.Events("Moves"), "Moves 0, MovesChanged 2, Moves 2");
    EXPECT_TRUE(plus->TakesInput() && plus->NextBall());

    Level minus{"R Minus:R G", {.moves = 2}};
    minus.Land("R", {0, 1});
    // The change is reported as -2 although only one move was left to take.
    EXPECT_EQ(minus.Events("Moves"), "Moves 1, MovesChanged -2, Moves 0");
    EXPECT_EQ(minus.Events("End"), "End fail");
}

TEST(Moves, UnlimitedOnesSaturateAndEndWithThreeStarsAndTenBonusBalls) {
    Level level{"R R", {.moves = 2000, .starScores = {10000, 20000, 30000}}};
    level->SetUnlimitedMoves();
    // Adding to the 2000 moves would overflow, so the count has to stop at the largest int.
    EXPECT_EQ(level->RemainCount(), std::numeric_limits<int>::max());
    level.Land("R", {0, 1});
    level.WaitFor("End clear");
    // Ten bonus balls at 100, 200 and so on up to 1000 make 5500. The three stars come without the
    // 10000 points that even the first one asks for.
    EXPECT_EQ(level.Score(), 30 + 5500);
    EXPECT_EQ(level->scoreInfo.star, 3);
}

// One long group that snakes through three lines, with a bubble hanging from it.
constexpr const char* kSnake =
    "G . R R R R R R R R R / . . . . . . . . . R / . R R R R R R R R R R / . R / . R R R R R R R R R / . B";

TEST(Falls, WaitForThePopsButNoLongerThanASecond) {
    const struct {
        const char* board;
        Brindle::Point ball, loose;
        double seconds;
        const char* praise;
    } cases[] = {
        // The group's last ring starts 0.1 s after its first, and takes 0.11 s to pop.
        {"R R R R / . B", {0, 1}, {1, 1}, 0.21, "Praise 1"},
        // Its pops go on for longer than a second.
        {kSnake, {9, 5}, {1, 5}, 1, ""},
    };
    for (const auto& [board, ball, looseCell, seconds, praise] : cases) {
        SCOPED_TRACE(board);
        Level level{board};
        // Taken before the shot, so that the wait below can ask the grid about this very bubble.
        const Lease<Bubble> loose = level.At(looseCell);
        level.Fire("R", ball);
        level.WaitForMatch();
        const double start = World::Time();
        level.WaitUntil([&] { return !level->Grid().Holds(*loose); });
        EXPECT_NEAR(World::Time() - start, seconds, 0.04);
        // The snake is still popping when its loose bubble falls, so its turn has no Praise yet.
        EXPECT_EQ(level.Events("Praise"), praise);
    }
}

TEST(Retry, InAnyFrameOfATurnLeavesTheNewLevelUntouched) {
    const std::pair<const char*, Brindle::Point> shots[] = {
        {"Honey B R R Plus:R Bomb Coin . Whitehole Whitehole2:1 G / . . Y Ice:R . . . . . . / . . P", {4, 1}},
        // The ice cracks and then pops, so its piece waits, hidden, for the crack's points.
        {"G . . . . Ice:R R / . . . Bomb LineBurster", {5, 1}},
    };
    for (const auto& [board, cell] : shots) {
        // Each round builds a new level and abandons it three frames later than the round before.
        for (int frames = 0; frames < 150; frames += 3) {
            SCOPED_TRACE(testing::Message() << board << " after " << frames << " frames");
            Level level{board};
            Object& canvas = Object::Create("Canvas").Add<Canvas>(10).Owner();
            // Gives pieces that fly across the display a place to be, so the last check can find
            // any that stay behind.
            level->canvas = canvas;
            const std::string fresh = level.Board();
            level.Fire("R", cell);
            level.world.Frames(frames);
            level->Abandon();
            ASSERT_EQ(level.StrayCount(), 0);
            level->InitInfo();
            level.events.clear();
            // Long enough for something left over from the abandoned turn to show up in the board,
            // the score or the events.
            level.world.Wait(4);
            ASSERT_EQ(level.Board(), fresh);
            ASSERT_EQ(level.Score(), 0);
            ASSERT_EQ(level.Events(), "");
            ASSERT_EQ(level.StrayCount(), 0);
            ASSERT_TRUE(canvas.GetAllBelow<BubbleRect>().empty());
        }
    }
}

TEST(TreasureHunt, HidesMoreCoinsInLaterStagesAndCountsThoseCollected) {
    for (const int stage : {0, 8}) {
        Level level{FullLines(8), {.treasureHuntStage = stage}};
        // Stage 0 hides 4 coins and stage 8 hides 12.
        EXPECT_EQ(level->Grid().GetBubbles(BubbleType::Coin, false).size(), stage + 4);
    }

    Level level{"Coin R R . G / . . Coin"};
    level->canvas = Object::Create("Canvas").Add<Canvas>(10).Owner();
    // The mission keeps the count, so it has to exist before the shot.
    level->mission = Mission::Create(*level->canvas, {});
    level.Land("R", {0, 1});
    EXPECT_EQ(level->mission->CollectEventCount(), 2);
}

TEST(TimeAttack, HasAnItemInEachFiftyBubblesAndNoSigns) {
    struct Case {
        int lines, reds, items;
    };
    // Four full lines hold 42 bubbles and twelve 126; a plus, a minus and some reds follow them.
    for (const auto& [lines, reds, items] : {Case{4, 5, 0}, {4, 6, 1}, {12, 0, 2}}) {
        std::string board = FullLines(lines) + "Plus:R Minus:R";
        for (int red = 0; red < reds; ++red) board += " R";
        Level level{board, {.timeAttackSeconds = 60}};
        const auto count = [&](auto test) {
            return std::ranges::count_if(level->Grid().GetRemainBubbles(),
                                         [&](const Bubble* bubble) { return test(bubble->bubbleInfo.t); });
        };
        EXPECT_EQ(count(IsTimeAttackItemBubble), items);
        // Only the items may differ from normal bubbles, so the plus and the minus must have lost
        // their signs.
        EXPECT_EQ(count([](BubbleType type) { return type != BubbleType::Normal; }), items);
    }
}

TEST(TimeAttack, TheLastItemCollectedBecomesAFreeBoosterWhileTheClockStands) {
    Level level{"ItemBomb ItemRainbow . . G G . B", {.timeAttackSeconds = 60}};
    const int rainbows = InventoryData::GetItemCount("Rainbow");
    level.Fire("R", {0, 1});
    level.WaitForMatch();
    const float timer = level->timer;
    level.WaitUntil([&] { return level->CurrentItemType() != BubbleType::Normal; });
    EXPECT_EQ(level->CurrentItemType(), BubbleType::Rainbow);
    // The clock has hardly moved since the match; it runs again later, as the last check shows.
    EXPECT_NEAR(level->timer, timer, 0.05f);

    level.FireAt(level.AngleTo({4, 1}));
    level.FinishTurn();
    EXPECT_EQ(level.Board(), ". . . . . . . B");
    // The booster was shot without being taken from the inventory.
    EXPECT_EQ(InventoryData::GetItemCount("Rainbow"), rainbows);
    EXPECT_LT(level->timer, timer - 1);
}

TEST(TimeAttack, IsWonWhenTheClockRunsOutOverAnEmptyBoard) {
    Level level{"R R / G", {.timeAttackSeconds = 60}};
    level.Fire("R", {1, 1});
    level.WaitUntil([&] { return !level->Grid().HasBubble(); });
    // The clock is set to its end by hand, after the last bubble has gone but before the level has
    // reported its end.
    level->ballChangeState = BallChangeState::None;
    level->timer = 0;
    level.WaitFor("End");
    EXPECT_EQ(level.Events("End"), "End clear");
}

TEST(TimeAttack, IsLostWhenTheClockRunsOutWhichItDoesNotUnderTheCurtain) {
    Level level{"R G", {.timeAttackSeconds = 2}};
    level->stage.playCurtain->SetActive(true);
    // More than twice the level's time passes, and none of it may count.
    level.world.Wait(5);
    level->stage.playCurtain->SetActive(false);
    level.world.Wait(1.9f);
    EXPECT_EQ(level.Events(), "");
    level.world.Wait(0.2f);
    EXPECT_EQ(level.Events(), "End fail");
    EXPECT_EQ(level->timer, 0);
}

// Ten reds and a metal block on the top line, which a red ball up the middle leaves with no colour. The green
// hangs from the metal block and stays.
constexpr const char* kRedsAndMetal = "R R R R R R R R R R Metal";
constexpr const char* kRedsMetalAndGreen = "R R R R R R R R R R Metal / . . . . . . . . . G";
constexpr Brindle::Point kMiddle{5, 1};

// Looks at the cell the ball is shot at, so it holds only until the landing; a cell whose bubble
// has popped is empty again.
bool IsInTheAir(const Level& level) {
    return !level->Grid().Get(kMiddle);
}

bool IsPopping(const Level& level) {
    return !level->scoreInfo.matchBubbles.empty();
}

TEST(TimeAttack, ATurnUnderWayWhenTheClockRunsOutIsDecidedAtItsEnd) {
    struct Case {
        const char* board;
        const char* moment;
        bool (*holds)(const Level&);
        const char* end;
    };
    for (const auto& [board, moment, holds, end] : {
             // Metal alone does not keep a level from being cleared, but a green bubble does.
             Case{kRedsAndMetal, "in the air", IsInTheAir, "End clear"},
             Case{kRedsAndMetal, "popping", IsPopping, "End clear"},
             Case{kRedsMetalAndGreen, "in the air", IsInTheAir, "End fail"},
             Case{kRedsMetalAndGreen, "popping", IsPopping, "End fail"},
         }) {
        SCOPED_TRACE(fmt::format("{}, the clock runs out with the ball {}", board, moment));
        Level level{board, {.timeAttackSeconds = 60}};
        level.Fire("R", kMiddle);
        level.WaitUntil([&] { return holds(level); });
        // Leaves one frame on the clock, so it runs out by itself within the next two, and the
        // asserts confirm that the turn is still at the chosen moment.
        level->timer = TestWorld::kFrame;
        level.world.Frames(2);
        ASSERT_EQ(level->timer, 0);
        ASSERT_TRUE(holds(level));

        level.WaitFor("End");
        EXPECT_EQ(level.Events("End"), end);
        // The turn ran its course before the level ended.
        EXPECT_EQ(level.Events("Praise"), "Praise 0");
    }
}

// A red ball at the left end of the reds pops them for long enough that the next ball, a blue beside the
// blues, is shot while they pop, and is still in the air when their turn ends. That ball leaves no colour,
// unless the green hangs from the metal block. Honey, which the reds leave, flies to the last colour after
// its turn has ended.
constexpr const char* kRedsMetalAndBlues = "R R R R R R R R Metal B B";
constexpr const char* kRedsMetalBluesAndGreen = "R R R R R R R R Metal B B / . . . . . . . . G";
constexpr const char* kRedsMetalAndHoney = "R R Metal Honey G";
constexpr Brindle::Point kLeftEnd{0, 1};
constexpr Brindle::Point kBesideTheBlues{9, 1};

bool IsTheBlueInTheAir(const Level& level) {
    return !level->Grid().Get(kBesideTheBlues);
}

bool IsTheHoneyInTheAir(const Level& level) {
    // Once the reds have gone, the green is the only colour left, and it stays until the honey
    // reaches it.
    return level->Grid().HasColorBubble();
}

TEST(TimeAttack, ATurnsEndWaitsForWhatIsStillOnItsWayWhenTheClockHasRunOut) {
    struct Case {
        const char* board;
        const char* nextBall;
        bool (*isOnItsWay)(const Level&);
        const char* end;
    };
    for (const auto& [board, nextBall, isOnItsWay, end] : {
             Case{kRedsMetalAndBlues, "B", IsTheBlueInTheAir, "End clear"},
             Case{kRedsMetalBluesAndGreen, "B", IsTheBlueInTheAir, "End fail"},
             Case{kRedsMetalAndHoney, nullptr, IsTheHoneyInTheAir, "End clear"},
         }) {
        SCOPED_TRACE(board);
        Level level{board, {.timeAttackSeconds = 60}};
        level.Fire("R", kLeftEnd);
        if (nextBall) level.Fire(nextBall, kBesideTheBlues);
        // Cut short only after both balls are shot, since a ball released once the clock has
        // stopped does not leave.
        level->timer = TestWorld::kFrame;
        level.WaitFor("Praise");
        // By now the first turn has ended with no time left, which must not decide the level yet.
        level.world.Frames(kFramesFromPopsToEnd + 1);
        ASSERT_EQ(level->timer, 0);
        ASSERT_TRUE(isOnItsWay(level));

        level.WaitFor("End");
        EXPECT_EQ(level.Events("End"), end);
    }
}

TEST(TimeAttack, ABallThatTheClockStopsBeforeItIsShotStays) {
    for (const bool isTurnUnderWay : {false, true}) {
        SCOPED_TRACE(isTurnUnderWay ? "during a turn" : "between turns");
        Level level{kRedsMetalAndGreen, {.timeAttackSeconds = 60}};
        if (isTurnUnderWay) {
            level.Fire("R", kMiddle);
            level.WaitForMatch();
        }
        level.WaitForInput();
        const Bubble* ball = level->CurrentBall();
        // Aiming starts while there is time, and the release comes two frames later, when the
        // clock is at 0.
        level.world.Press(level->stage.AimPoint(90));
        level->timer = TestWorld::kFrame;
        level.world.Frames(2);
        level.world.Release();
        level.WaitFor("End");
        // A ball shot after all would land in this second and change the board or the events.
        level.world.Wait(1);
        EXPECT_EQ(level.Events("End"), "End fail");
        // The same bubble has to be waiting, not merely another one in its place.
        EXPECT_EQ(level->CurrentBall(), ball);
        EXPECT_EQ(level.Board(),
                  isTurnUnderWay ? ". . . . . . . . . . Metal / . . . . . . . . . G" : kRedsMetalAndGreen);
    }
}

}  // namespace
