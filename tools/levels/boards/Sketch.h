#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "data/levels/BubbleData.h"
#include "data/levels/LevelGrid.h"
#include "framework/Point.h"

// A board while it is being drawn, with the geometry that symmetric drawing needs.
class Sketch {
public:
    using Point = Brindle::Point;
    using Points = std::vector<Point>;

    static constexpr int kNeighbors = 6;

    // What the motif's author had in mind for a cell.
    enum class Slot { None, Special, Wall };

    struct Cell {
        int code = 0;
        BubbleType kind = BubbleType::Normal;
        Slot slot = Slot::None;
    };

    // The lines from `top` up to but not including `bottom`.
    struct Band {
        int top = 0;
        int bottom = LevelGrid::kLines;
    };

    // Half cells from the centre line, from -10 to 10.
    static int Offset(Point cell) { return 2 * cell.x + (cell.y & 1) - (LevelGrid::kColumns - 1); }
    static Point Mirror(Point cell) { return {cell.x - Offset(cell), cell.y}; }
    // Steps between two cells that lie `halfCells` and `lines` apart.
    static int Steps(int halfCells, int lines);
    static int Distance(Point a, Point b) { return Steps(Offset(a) - Offset(b), a.y - b.y); }
    // The neighbours on the grid, upper ones first.
    static Points Around(Point cell);
    // Every cell of the band in reading order, filled or not.
    static Points CellsOf(Band band);

    explicit Sketch(const std::vector<BubbleData>& bubbles = {});

    bool Has(Point cell) const { return LevelGrid::Contains(cell.x, cell.y) && cells[cell.y][cell.x]; }
    bool Has(Point cell, BubbleType kind) const { return Has(cell) && (*this)[cell].kind == kind; }
    // The cell must be filled.
    const Cell& operator[](Point cell) const { return *cells[cell.y][cell.x]; }
    void Put(Point cell, Cell content) { cells[cell.y][cell.x] = content; }

    Points Filled(Band band) const;
    int FilledAround(Point cell) const;
    // `from` and whatever is joined to it through cells that pass `through`, nearest first.
    static Points Spread(Points from, const std::function<bool(Point)>& through);
    // What neither the top line nor a chain holds, in reading order.
    Points Floating() const;
    // The coloured cells that no shot could get at even with everything breakable gone.
    Points WalledIn() const;

    std::vector<BubbleData> Bubbles() const;

private:
    std::array<std::array<std::optional<Cell>, LevelGrid::kColumns>, LevelGrid::kLines> cells{};
};
