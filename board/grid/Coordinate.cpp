/*
 * Finds the cells around a cell and does the segment arithmetic for shots, without keeping any
 * state. The neighbour lists rest on the parity of the line, and the wider search repeats the
 * single ring. Crossing and distance both express a point as a fraction of a segment and answer
 * with a fixed value when it falls outside.
 */
#include "board/grid/Coordinate.h"

#include <cmath>

namespace Coordinate {

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

bool IsWithinSegment(float fraction) {
    return fraction >= 0.0f && fraction <= 1.0f;
}

void AddIfOnGrid(Neighbors& cells, int x, int y) {
    if (y >= 0 && x >= 0 && x < kLevelLayout.WidthOfLine(y)) cells.push_back({x, y});
}

}  // namespace

Neighbors GetNeighborPoints(Point cell) {
    const int x = cell.x;
    const int y = cell.y;
    // Odd lines sit half a cell to the right, so (3, 1) touches cells 3 and 4 of the lines above
    // and below, while (3, 2) touches 2 and 3.
    const int right = x + (y & 1);
    Neighbors cells;
    if (x >= 1) cells.push_back({x - 1, y});
    if (x + 1 < width) cells.push_back({x + 1, y});
    for (const int line : {y + 1, y - 1}) {
        AddIfOnGrid(cells, right - 1, line);
        AddIfOnGrid(cells, right, line);
    }
    return cells;
}

Neighbors GetNeighborPointsCounterclockwise(Point cell) {
    const int x = cell.x;
    const int y = cell.y;
    const int right = x + (y & 1);
    Neighbors cells;
    AddIfOnGrid(cells, right - 1, y - 1);
    AddIfOnGrid(cells, x - 1, y);
    AddIfOnGrid(cells, right - 1, y + 1);
    AddIfOnGrid(cells, right, y + 1);
    AddIfOnGrid(cells, x + 1, y);
    AddIfOnGrid(cells, right, y - 1);
    return cells;
}

std::vector<Point> GetNeighbor2Points(Point cell, int count) {
    const Neighbors firstRing = GetNeighborPoints(cell);
    std::vector<Point> cells(firstRing.begin(), firstRing.end());
    std::size_t next = 0;
    for (int ring = 1; ring < count; ++ring) {
        // ringEnd is fixed before the ring grows the list, and next carries on from the ring
        // before, so each cell is expanded once. Away from the borders, two steps give 19 cells.
        for (const std::size_t ringEnd = cells.size(); next < ringEnd; ++next) {
            for (const Point neighbor : GetNeighborPoints(cells[next])) AddOnce(cells, neighbor);
        }
    }
    return cells;
}

Vec3 GetIntersectPoint(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const Vec3 none(0.0f);
    const Vec2 alongA = a2 - a1;
    const Vec2 alongB = b2 - b1;
    const float divisor = Cross(alongA, alongB);
    // Parallel segments, even overlapping ones, and segments without length end here, before the
    // division.
    if (divisor == 0.0f) return none;

    const float onB = Cross(alongA, a1 - b1);
    const float onA = Cross(alongB, a1 - b1);
    // For segments that are not parallel, both are zero only when a1 equals b1; that counts as no
    // crossing.
    const bool startTogether = onA == 0.0f && onB == 0.0f;
    if (startTogether || !IsWithinSegment(onB / divisor) || !IsWithinSegment(onA / divisor)) return none;
    return {a1 + alongA * (onA / divisor), 0.0f};
}

float GetDistancePointToLine(Vec2 point, Vec2 start, Vec2 end) {
    const Vec2 along = end - start;
    const float lengthSquared = Dot(along, along);
    if (lengthSquared == 0.0f) return kOutOfReach;
    // For the point (1, 2) and a segment from (0, 0) to (4, 0) this is 4 / 16 = 0.25, and the
    // distance is 2.
    const float fraction = Dot(point - start, along) / lengthSquared;
    if (!IsWithinSegment(fraction)) return kOutOfReach;
    const Vec2 gap = start + along * fraction - point;
    return std::sqrt(Dot(gap, gap));
}

}  // namespace Coordinate
