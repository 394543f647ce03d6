/*
 * Lists the cells that a brush covers around the pointed one. The cases may name cells beyond the
 * border, because everything off the grid is removed at the end.
 */
#include "editor/painting/Brush.h"

#include "board/grid/Coordinate.h"

using Brindle::Point;

std::vector<Point> CellsOf(Brush brush, Point pointed) {
    const auto [x, y] = pointed;
    // Odd lines are shifted half a cell to the right, and so are their diagonal neighbours.
    const int right = x + (y & 1);
    // From (4, 3) the diagonal columns are 5 and 4, from (4, 2) they are 4 and 3.
    const int left = right - 1;

    std::vector<Point> cells;
    switch (brush) {
        case Brush::Cell: cells = {pointed}; break;
        case Brush::Line:
            for (int column = 0; column < Coordinate::width; ++column) cells.emplace_back(column, y);
            break;
        case Brush::Ring:
            for (const Point neighbor : Coordinate::GetNeighborPoints(pointed)) cells.push_back(neighbor);
            break;
        case Brush::RightUp: cells = {pointed, {right, y - 1}, {left, y + 1}}; break;
        case Brush::RightDown: cells = {pointed, {left, y - 1}, {right, y + 1}}; break;
    }
    std::erase_if(cells, [](Point cell) { return !LevelGrid::Contains(cell.x, cell.y); });
    return cells;
}
