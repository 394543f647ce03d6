/*
 * Checks the plain arithmetic of a board whose odd lines are shifted by half a cell: cells to
 * positions and back, neighbors and rings, and the geometry of line segments. Cell lists are
 * compared as text, so their order is part of what is fixed here.
 */
#include <gtest/gtest.h>

#include "board/grid/Coordinate.h"
#include "tests/board/SmallBoard.h"

namespace {

using namespace Coordinate;

TEST(Coordinate, CellsAndPositionsConvertBothWays) {
    EXPECT_NEAR(PuzzleToWorld({0, 0}).x, -5.15f, 1e-5f);
    // Cells are 1.03 apart and odd lines start half a cell in: -5.15 + 9.5 * 1.03 = 4.635.
    EXPECT_NEAR(PuzzleToWorld({9, 1}).x, 4.635f, 1e-5f);
    EXPECT_NEAR(PuzzleToWorld({9, 1}).y, -0.89f, 1e-5f);
    for (int y = 0; y < kLevelLayout.lines; ++y) {
        for (int x = 0; x < kLevelLayout.WidthOfLine(y); ++x) {
            ASSERT_EQ(WorldToPuzzle(PuzzleToWorld({x, y})), Point(x, y));
        }
    }
}

TEST(Coordinate, APositionHalfwayBetweenLinesBelongsToTheEvenOne) {
    const GridLayout layout{.width = 7, .lines = 8, .growLines = 0, .sizeX = 1, .sizeY = 1};
    EXPECT_EQ(layout.WorldToPuzzle({0, -0.5f, 0}), Point(3, 0));
    EXPECT_EQ(layout.WorldToPuzzle({0, -1.5f, 0}), Point(3, 2));
    EXPECT_EQ(layout.WorldToPuzzle({-9, -2.5f, 0}), Point(-6, 2));
}

// The first order takes the same line, then the line below, then the one above. For (9,1) it
// includes (10,1), which the counterclockwise order leaves out.
TEST(Coordinate, NeighborsComeInTheOrdersThatTheRulesRelyOn) {
    EXPECT_EQ(CellsOf(GetNeighborPoints({0, 0})), "(1,0)(0,1)");
    EXPECT_EQ(CellsOf(GetNeighborPoints({10, 0})), "(9,0)(9,1)");
    EXPECT_EQ(CellsOf(GetNeighborPoints({5, 4})), "(4,4)(6,4)(4,5)(5,5)(4,3)(5,3)");
    EXPECT_EQ(CellsOf(GetNeighborPoints({9, 1})), "(8,1)(10,1)(9,2)(10,2)(9,0)(10,0)");
    EXPECT_EQ(CellsOf(GetNeighborPointsCounterclockwise({5, 4})), "(4,3)(4,4)(4,5)(5,5)(6,4)(5,3)");
    EXPECT_EQ(CellsOf(GetNeighborPointsCounterclockwise({9, 1})), "(9,0)(8,1)(9,2)(10,2)(10,0)");
}

TEST(Coordinate, RingsIncludeTheCentreFromTheSecondOn) {
    EXPECT_EQ(CellsOf(GetNeighbor2Points({5, 4}, 1)), CellsOf(GetNeighborPoints({5, 4})));
    EXPECT_EQ(CellsOf(GetNeighbor2Points({0, 0}, 2)), "(1,0)(0,1)(0,0)(2,0)(1,1)(0,2)(1,2)");
    // Rings hold 6, 12 and 18 cells, so two rings with the centre make 19 and three make 37.
    EXPECT_EQ(GetNeighbor2Points({5, 4}, 2).size(), 19u);
    EXPECT_EQ(GetNeighbor2Points({5, 4}, 3).size(), 37u);
}

// Vec3(0) means that there is no crossing. Touching an end counts, as at (2,3); running along the
// wall does not.
TEST(Coordinate, SegmentsCrossOnlyWithinTheirEnds) {
    const Vec2 wallBottom{2, -10};
    const Vec2 wallTop{2, 10};
    EXPECT_EQ(GetIntersectPoint({0, 0}, {4, 2}, wallBottom, wallTop), Vec3(2, 1, 0));
    EXPECT_EQ(GetIntersectPoint({0, 0}, {2, 3}, wallBottom, wallTop), Vec3(2, 3, 0));
    EXPECT_EQ(GetIntersectPoint({0, 0}, {1, 3}, wallBottom, wallTop), Vec3(0));
    EXPECT_EQ(GetIntersectPoint({0, 11}, {4, 12}, wallBottom, wallTop), Vec3(0));
    EXPECT_EQ(GetIntersectPoint({2, 1}, {2, 3}, wallBottom, wallTop), Vec3(0));
}

// The distance counts only if the foot of the perpendicular lies on the segment. A segment without
// length is out of reach too.
TEST(Coordinate, APointBeyondASegmentIsOutOfReach) {
    EXPECT_FLOAT_EQ(GetDistancePointToLine({1, 3}, {0, 0}, {2, 0}), 3);
    EXPECT_FLOAT_EQ(GetDistancePointToLine({2.1f, 0}, {0, 0}, {2, 0}), kOutOfReach);
    EXPECT_FLOAT_EQ(GetDistancePointToLine({0, 0}, {0, 0}, {0, 0}), kOutOfReach);
}

}  // namespace
