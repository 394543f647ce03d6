/*
 * Checks the board that keeps a piece for each cell: how pieces enter and leave cells, how the
 * board grows and is reset, and what its queries and searches answer. Most tests lay out a
 * SmallBoard from rows of text, alter a few cells or states and compare the cells found as text,
 * so their order counts too. Holding a cell and resting in it are separate matters: several tests
 * set Drop or Match on a piece that still holds its cell, to see which answers leave it out.
 */
#include <gtest/gtest.h>

#include "tests/board/SmallBoard.h"

namespace {

using enum BubbleType;
using Colors = std::vector<int>;

// With growLines at 0 this board cannot grow. Seven cells of size 1 put the centres of even lines
// at -3 to 3; odd lines have six cells and start half a cell in, at -2.5.
constexpr GridLayout kSmallLayout{.width = 7, .lines = 8, .growLines = 0, .sizeX = 1, .sizeY = 0.9f};

TEST(BubbleGrid, CreatesAPieceInItsCellWithItsColorDrawn) {
    SmallBoard board;
    const int colors[] = {3};
    // Code 99 asks for a color drawn from the list, and with 3 as its only entry the result is
    // certain. The Coin passed last replaces the record's Normal.
    const Bubble* piece = board.grid.Create({9, 1, 99, Normal}, colors, {}, Coin);
    ASSERT_EQ(board.grid.Get(9, 1), piece);
    EXPECT_EQ(piece->bubbleInfo, (BubbleData{9, 1, 3, Coin}));
    EXPECT_EQ(piece->Owner().Name(), "bubble[9,1]");
    EXPECT_EQ(piece->Owner().LocalPosition(), Coordinate::PuzzleToWorld({9, 1}));
    EXPECT_EQ(piece->Owner().Scale(), Vec2(1.03f));
}

TEST(BubbleGrid, ABigBlockLeavesAllItsCellsAndKeepsOnlyItsAnchor) {
    SmallBoard board;
    Bubble& anchor = board.Put({5, 4, 1, Stone3x3});
    Bubble& child = *board.grid.Get(4, 3);
    board.Put({7, 4});
    EXPECT_EQ(&child.Anchor(), &anchor);
    // The child at (4,3) touches three other cells of its block. With true the question is put for
    // the whole block: its seven cells and the piece at (7,4), which the child itself does not
    // touch, make 8.
    EXPECT_EQ(board.grid.GetNeighborBubbles(child).size(), 3u);
    EXPECT_EQ(board.grid.GetNeighborBubbles(child, true).size(), 8u);

    // Destroying the anchor's cell empties the cells of the whole block, but only the children are
    // given up. The anchor stays occupied.
    board.grid.Destroy({5, 4});
    EXPECT_EQ(CellsOf(board.grid.GetRemainBubbles()), "(7,4)");
    EXPECT_TRUE(anchor.IsOccupied());
    EXPECT_FALSE(child.IsOccupied());
}

// Remove has to compare the cell's present piece with the one it was given. Otherwise removing the
// overwritten bubble, or the block whose second cell was taken over, would delete the newcomers at
// (0,0) and (5,0).
TEST(BubbleGrid, ACellIsEmptiedOnlyOfItsOwnPiece) {
    SmallBoard board{"0"};
    const Bubble& overwritten = *board.grid.Get(0, 0);
    const Bubble& block = board.Put({4, 0, 0, Iron2x1});
    board.Put({0, 0, 1});
    board.Put({5, 0, 1});
    board.grid.Remove(overwritten);
    board.grid.Remove(block);
    EXPECT_EQ(CellsOf(board.grid.GetRemainBubbles()), "(0,0)(5,0)");
}

// The shot takes the lock's cell while the lock is kept aside. SetRemainLock then settles it and
// so must run after the pops: an empty cell gets its lock back, and where the shot stayed the lock
// is given up.
TEST(BubbleGrid, ALockUnderAShotComesBackOnlyIfTheShotPops) {
    for (const bool shotPops : {true, false}) {
        SmallBoard board{"0"};
        Bubble& shot = *board.grid.Get(0, 0);
        Bubble& lock = board.Put({3, 0, 1, Lock});
        board.grid.Set({3, 0}, shot, true);
        if (shotPops) board.grid.Remove(shot);
        board.grid.SetRemainLock();
        EXPECT_EQ(board.grid.Get(3, 0), shotPops ? &lock : &shot);
        EXPECT_EQ(lock.IsOccupied(), shotPops);
    }
}

TEST(BubbleGrid, GrowsForAShotOrAWhiteHolesBubbleBelowItsLastLine) {
    SmallBoard board{"0"};
    ASSERT_TRUE(board.grid.CreateInWhitehole({4, 100, 2}));
    EXPECT_EQ(board.grid.LineCapacity(), 150);
    ASSERT_TRUE(board.grid.Set({2, 150}, Bubble::Take(board.grid.Owner()), true));
    EXPECT_EQ(CellsOf(board.grid.GetRemainBubbles()), "(0,0)(4,100)(2,150)");

    // Init also takes back the growth, so a long level does not leave its size to the next.
    board.grid.Init();
    EXPECT_EQ(board.grid.LineCapacity(), 100);
    EXPECT_FALSE(board.grid.HasBubble());
}

TEST(BubbleGrid, ASmallFixedBoardKeepsToItsOwnCells) {
    SmallBoard board({"0000000"}, {}, kSmallLayout);
    EXPECT_EQ(board.grid.Get(6, 0)->Owner().LocalPosition(), Vec3(3, 0, 0));
    EXPECT_EQ(CellsOf(board.grid.GetEdgeBubblePointsInScreen().points), "(0,1)(1,1)(2,1)(3,1)(4,1)(5,1)");
    // Both cells lie one step past an end of the layout. As the board cannot grow, the request is
    // refused and logged.
    EXPECT_FALSE(board.grid.CreateInWhitehole({7, 0}));
    EXPECT_FALSE(board.grid.CreateInWhitehole({0, 8}));
    EXPECT_EQ(board.world.TakeErrors(),
              (std::vector<std::string>{"The board has no cell (7, 0)", "The board has no cell (0, 8)"}));

    Bubble& piece = *board.grid.Get(0, 0);
    // The move must aim by this board's own layout; the level's layout would end at another
    // position.
    board.Run(piece.CoMove(0, {0, 1}));
    board.world.Wait(0.3f);
    EXPECT_EQ(piece.Owner().LocalPosition(), Vec3(-2.5f, -0.9f, 0));
}

// Pieces are pooled, so a pop that outlived Init would go on working on a piece that already
// belongs to the new level.
TEST(BubbleGrid, ANewLevelEndsThePopsOfTheOldAndTakesTheirPiecesBack) {
    SmallBoard board{"0 0"};
    Bubble& popping = *board.grid.Get(0, 0);
    board.grid.Remove(popping);
    board.Run(popping.CoAnimationMatch(Normal, 0.1f, 1, 0, {true, 1, board.Reporter()}));
    board.grid.Init();
    board.world.Frames();

    // Without the same piece in hand the checks below would prove nothing about the old routine.
    ASSERT_EQ(&board.Put({2, 0, 1}), &popping) << "the pool should hand out the same piece again";
    board.world.Wait(0.3f);
    EXPECT_EQ(board.report.calls, 0);
    EXPECT_EQ(board.Shown(), "");
    EXPECT_EQ(board.grid.Owner().GetAllBelow<Bubble>().size(), 1u);
}

TEST(BoardQueries, OnlyRestingColorsCountAndFallingPiecesDoNotSetTheHeight) {
    SmallBoard board{"0 M", " 1", "2"};
    board.grid.Get(0, 2)->state = BubbleState::Drop;
    EXPECT_EQ(board.grid.GetRemainCount(), 4);
    EXPECT_EQ(board.grid.GetRemainColorBubbleCount(), 2);
    EXPECT_EQ(board.grid.GetHighY(), 1);

    // This call changes the board: it returns all four pieces, and afterwards no color counts and
    // the height is 0. It has to follow the checks above.
    EXPECT_EQ(board.grid.GetAllDropBubbles().size(), 4u);
    EXPECT_FALSE(board.grid.HasColorBubble());
    EXPECT_EQ(board.grid.GetHighY(), 0);
}

// The two lowest lines hold no color, so the search must go on upward. How far depends on the
// number passed: 2 stops short of the 5 in the top line, 1 takes it in. Code 42 counts as two
// colors, the units digit first.
TEST(BoardQueries, RemainingColorsComeFromTheLowestLinesThatHaveAny) {
    SmallBoard board{"5", " 0", "M", " M"};
    board.Put({1, 1, 42});
    EXPECT_EQ(board.grid.GetRemainColor(2), (Colors{0, 2, 4}));
    EXPECT_EQ(board.grid.GetRemainColor(1), (Colors{5, 0, 2, 4}));
}

TEST(BoardQueries, TheScreenEndsTenLinesAboveTheLowest) {
    SmallBoard board;
    for (const int y : {14, 15, 25}) board.Put({0, y, 0, Honey});
    EXPECT_EQ(CellsOf(board.grid.GetBubbles(Honey, true)), "(0,15)(0,25)");
    EXPECT_EQ(CellsOf(board.grid.GetBubblesInScreen()), "(0,15)(0,25)");
    EXPECT_EQ(CellsOf(board.grid.GetBubblesInScreen(3)), "(0,14)");
    board.grid.Get(0, 15)->state = BubbleState::Match;
    EXPECT_EQ(CellsOf(board.grid.GetBubbles(Honey, BubbleState::Stay, false)), "(0,14)(0,25)");
}

TEST(BoardSearches, EdgeColorsAreThoseThatAShotCanReachAndMatch) {
    EXPECT_TRUE(SmallBoard().grid.GetEdgeColors(10).matchColors.empty());
    // When no pair is within reach, as in the last row, the match list holds the reachable single
    // colors instead, here 1 and 2. The two 5s behind the closed bottom line appear in neither
    // list.
    const struct {
        const char* name;
        std::string_view top, bottom;
        Colors match, edge;
    } cases[] = {
        {"a pair beside a free cell", "MMMMMMMMMMM", "MM00M12MMM", {0}, {0, 1, 2}},
        {"a pair that reaches inward", "MMMMM3MMMMM", "MMMM3MMMMM", {3}, {3}},
        {"two apart that one cell joins", "MMMMMMMMMMM", "MMM4.4MMMM", {4}, {}},
        {"a pair that is walled in", "55MMMMMMMMM", "MMMMM12MMM", {1, 2}, {1, 2}},
    };
    for (const auto& test : cases) {
        const BubbleGrid::EdgeColors colors = SmallBoard{test.top, test.bottom}.grid.GetEdgeColors(10);
        EXPECT_EQ(colors.matchColors, test.match) << test.name;
        EXPECT_EQ(colors.edgeColors, test.edge) << test.name;
    }
}

// A single Chain is enough for its color 5 to count as a match. The 4 of code 42 matches the piece
// above it, so its 2 is in neither list.
TEST(BoardSearches, AChainIsAMatchAndATwoColorPieceStopsAtItsFirstMatch) {
    SmallBoard board{"MMMMM4MMMMM", "MMMM.MMMM."};
    board.Put({4, 1, 42});
    board.Put({9, 1, 5, Chain});
    const BubbleGrid::EdgeColors colors = board.grid.GetEdgeColors(10);
    EXPECT_EQ(colors.matchColors, (Colors{4, 5}));
    EXPECT_EQ(colors.edgeColors, (Colors{4}));
}

TEST(BoardSearches, AWhiteHoleFillsGapsBeforeItStartsANewLine) {
    SmallBoard board{"0"};
    EXPECT_TRUE(board.grid.GetEdgeBubblePointsInScreen().isNewLine);
    board.Put({0, 1});
    const BubbleGrid::EdgePoints edge = board.grid.GetEdgeBubblePointsInScreen();
    EXPECT_EQ(CellsOf(edge.points), "(1,1)");
    EXPECT_FALSE(edge.isNewLine);
}

// The piece at (3,0) is in state Match and no longer holds (3,1). The one at (6,5) is far from the
// top line but hangs on the chain beside it.
TEST(BoardSearches, WhatNeitherTheTopLineNorAChainHoldsFloats) {
    SmallBoard board{"0 . . 1", " 0 . . 1", "0", "", ". . 2", " . . . . . . 3"};
    board.Put({7, 5, 3, Chain});
    board.grid.Get(3, 0)->state = BubbleState::Match;
    EXPECT_EQ(CellsOf(board.grid.GetUnLinkBubble(false)), "(3,1)(2,4)");
    EXPECT_EQ(board.grid.Get(3, 0)->state, BubbleState::Match);
    // Only the Match piece is missing from the color count, which shows that the search left the
    // floating pieces in their resting state.
    EXPECT_EQ(board.grid.GetRemainColorBubbleCount(), board.grid.GetRemainCount() - 1);

    board.grid.Get(0, 1)->state = BubbleState::Drop;
    EXPECT_EQ(CellsOf(board.grid.GetUnLinkBubble(true)), "(0,1)(3,1)(0,2)(2,4)");
}

// The board is moved to (1,7), so the piece in cell (5,0), whose local position is zero, must be
// found at that world position. A path 0.60 away touches it and one 0.61 away does not.
TEST(BoardSearches, AShotTouchesARestingPieceWithinTheCollisionRadius) {
    SmallBoard board{". . . . . 0"};
    board.grid.Owner().SetLocalPosition({1, 7, 0});
    const auto passesAt = [&](float gap) {
        return board.grid.IsCollidingBubble({1 + gap, 6.8f, 0}, {1 + gap, 7.2f, 0});
    };
    EXPECT_TRUE(passesAt(0.60f));
    EXPECT_FALSE(passesAt(0.61f));
    EXPECT_TRUE(board.grid.IsCollidingBubble({0.8f, 6.4f, 0}, {1.2f, 6.4f, 0}));
    board.grid.Get(5, 0)->state = BubbleState::Drop;
    EXPECT_FALSE(passesAt(0));
}

}  // namespace
