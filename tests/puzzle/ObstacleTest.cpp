/*
 * Checks the pieces that act by themselves once a ball has landed: spinners, shining bubbles, both
 * whiteholes and honey. Most tests spend a turn on a ball that changes nothing else, either far
 * off on the top line or against a spike that bursts it, and then compare the board, the count of
 * a kind or the logged events. A shared helper confirms that the pieces stand where the grid says
 * they are.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "tests/puzzle/support/Level.h"

namespace {

int CountOf(const Level& level, BubbleType type) {
    return std::ssize(level->Grid().GetBubbles(type, false));
}

// The grid's record and the position on screen can drift apart when pieces are moved, so each
// piece is measured against the place that its cell maps to.
void ExpectEveryPieceInItsCell(const Level& level) {
    for (const Bubble* bubble : level->Grid().GetRemainBubbles()) {
        const Vec2 off = bubble->Owner().LocalPosition() - Coordinate::PuzzleToWorld(bubble->Cell());
        EXPECT_LT(glm::length(off), 0.01f) << bubble->Cell().ToString();
    }
    EXPECT_EQ(level.StrayCount(), 0);
}

TEST(Spinner, TurnsItsRingGapsIncludedUnlessABlockJamsIt) {
    Level level{"S R G / B Spinner:S Y / . P"};
    level.Land("R", {8, 0});
    // The ring turns clockwise by one cell: B goes from {0, 1} to {1, 0}, R to {2, 0}, G to {2,
    // 1}, Y to {2, 2} and P from {1, 2} to {0, 1}. The gap in {2, 2} moves on to {1, 2}.
    EXPECT_EQ(level.Board(), "S B R . . . . . R / P Spinner:S G / . . Y");
    ExpectEveryPieceInItsCell(level);

    Level jammed{"S Iron2x1 + / B Spinner:S"};
    jammed.Land("R", {8, 0});
    EXPECT_EQ(jammed.Board(), "S Iron2x1 + . . . . . R / B Spinner:S");
}

TEST(Spinner, WhatItCarriesAwayFromItsHoldFalls) {
    Level level{"S G G / . Spinner:S Y / . . . B"};
    level.Land("R", {8, 0});
    EXPECT_EQ(level.Board(), "S . G . . . . . R / . Spinner:S G / . . Y B");
    level.Land("B", {10, 0});
    // The number counts the fallen. The second turn empties {2, 0}, the last hold on the top line,
    // so the spinner, two greens, the yellow and the blue drop.
    EXPECT_EQ(level.Events("Praise"), "Praise 0, Praise 5");
    ExpectEveryPieceInItsCell(level);
}

// The first spinner carries the second, and with it the second's ring, over a bubble that waits to fall.
TEST(Spinner, ABubbleAboutToFallStillFallsWhenARingTurnsOverIt) {
    Level level{"S S S / . Spinner:S Spinner:S / / . . Y"};
    const Lease<Bubble> loose = level.At({2, 3});
    level.Land("R", {8, 0});
    EXPECT_FALSE(loose);
    EXPECT_GE(level.Score(), 50);
    ExpectEveryPieceInItsCell(level);
}

TEST(Shining, TakesAnyOfTheLevelsColoursEachTurn) {
    Level level{"Shining . . . . Spike", {.colors = {3, 4}}};
    std::set<int> seen;
    for (int turn = 0; turn < 12; ++turn) {
        // The ball bursts on the spike, so every turn starts from the same board.
        level.Land("R", {5, 1});
        seen.insert(level.At({0, 0}).bubbleInfo.c);
    }
    EXPECT_THAT(seen, testing::ElementsAre(3, 4));
}

TEST(Whitehole, EachSendsABubbleToTheEdgeOfTheBoardWhileAnyColourIsLeft) {
    Level level{"Whitehole Whitehole G . . Spike"};
    level.Land("R", {5, 1});
    // The green and one new bubble from each hole.
    EXPECT_EQ(CountOf(level, BubbleType::Normal), 3);
    EXPECT_EQ(level->Grid().GetHighY(), 1);
    ExpectEveryPieceInItsCell(level);

    Level last{"Whitehole R R"};
    last.Land("R", {1, 1});
    EXPECT_EQ(last.Events("ClearAnimation"), "ClearAnimation");
}

TEST(Whitehole2, WarnsAndThenDustsTwoOneColourBubbles) {
    Level level{"Whitehole2:2 G B Y GB . Spike"};
    // It acts on every second shot. Only G, B and Y can be dusted, so the second time just one is
    // left; the two-coloured `GB` is never taken.
    for (const int dusted : {0, 2, 2, 3}) {
        level.Land("R", {6, 1});
        EXPECT_EQ(CountOf(level, BubbleType::SpaceDust), dusted);
    }
    ExpectEveryPieceInItsCell(level);
}

TEST(Honey, SpreadsOnceATurnAndClearsTheLevelByTakingTheLastColour) {
    Level level{"Honey G B . . Spike"};
    level.Land("R", {5, 1});
    EXPECT_EQ(level.Board(), "Honey Honey B . . Spike");
    level.Land("R", {5, 1});
    level.WaitFor("End");
    EXPECT_EQ(level.Events("End"), "End clear");
}

TEST(Honey, LandingDuringTheNextTurnDoesNotCutItShort) {
    Level level{
        "Honey G B R R R R R R R R / . . . . . Y . . . R / . . . . . R R / . . . . . R / . . . . . . P / "
        ". . . . . P / . . . . . . P / . . . . . P / . . . . . . P / . . . . . P / . . . . . Spike"};
    level.Fire("S", {5, 11});
    level.WaitForMatch();
    // The first turn is not finished yet, so this shot overlaps the honey's spreading. It pops the
    // purple chain that holds the spike, and the spike is the one fall in `Praise 1`.
    level.Fire("P", {6, 10});
    level.FinishTurn();
    EXPECT_EQ(level.Events("Praise"), "Praise 0, Praise 1");
    EXPECT_EQ(CountOf(level, BubbleType::Spike), 0);
    ExpectEveryPieceInItsCell(level);
}

}  // namespace
