#pragma once

#include <vector>

#include "board/grid/GridLayout.h"
#include "board/grid/InlineList.h"

// The geometry of a level's grid, and the two bits of plane geometry that the shot path needs. It never looks
// at a board, so a cell that it names may be empty or lie below the last line. The rules depend on the order
// of every list here.
namespace Coordinate {

using Brindle::Point;
using Neighbors = InlineList<Point, 6>;

constexpr int width = kLevelLayout.width;
// Nominal: a board has as many lines as it needs.
constexpr int height = 16;
constexpr float sizeX = kLevelLayout.sizeX;
constexpr float sizeY = kLevelLayout.sizeY;

// What `GetDistancePointToLine` answers for a point beyond either end of the segment.
constexpr float kOutOfReach = 999.0f;

inline Vec3 PuzzleToWorld(Point cell) {
    return kLevelLayout.PuzzleToWorld(cell);
}

inline Point WorldToPuzzle(Vec3 position) {
    return kLevelLayout.WorldToPuzzle(position);
}

// Left, right, the line below, the line above. The last cell of an odd line gets a right-hand neighbour,
// which is always empty.
Neighbors GetNeighborPoints(Point cell);

// Upper left, left, lower left, lower right, right, upper right; only cells that a line really has.
Neighbors GetNeighborPointsCounterclockwise(Point cell);

// Every cell within `count` steps, ring by ring. From two steps on that includes `cell` itself.
std::vector<Point> GetNeighbor2Points(Point cell, int count);

// Where the segments a1-a2 and b1-b2 cross, ends included; the zero vector when they do not.
Vec3 GetIntersectPoint(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

float GetDistancePointToLine(Vec2 point, Vec2 start, Vec2 end);

}  // namespace Coordinate
