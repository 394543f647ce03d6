/*
 * Ties floating pieces to the rest of the board with strings of plain bubbles. Each round takes
 * one piece, finds a shortest way through empty cells, picks a colour for it and fills it in, on
 * both sides where the board allows. What floats is then worked out afresh, since one rope may
 * hold several pieces.
 */
#include "tools/levels/boards/Ropes.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "tools/levels/boards/Sketch.h"

namespace {

using Point = Sketch::Point;
using Points = Sketch::Points;

bool Holds(const Points& cells, Point cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

// The empty cells from the first floating piece to the nearest held cell or the top, the piece's end last.
Points FindRope(const Sketch& sketch, const Points& floating) {
    Points piece = Sketch::Spread({floating.front()}, [&](Point cell) { return sketch.Has(cell); });
    // The spread below starts from these cells in turn, so among equally short ropes it favours
    // one from near the centre line, and then from higher up.
    std::ranges::stable_sort(piece, {},
                             [](Point cell) { return std::pair(std::abs(Sketch::Offset(cell)), cell.y); });
    const Points reach = Sketch::Spread(piece, [&](Point cell) { return !sketch.Has(cell); });

    // A neighbour that floats itself is no hold, even if it belongs to another piece.
    const auto isTied = [&](Point cell) {
        return cell.y == 0 || std::ranges::any_of(Sketch::Around(cell), [&](Point next) {
                   return sketch.Has(next) && !Holds(floating, next);
               });
    };
    Points rope;
    // Each cell of `reach` was found from the earliest of its neighbours.
    for (auto step = std::ranges::find_if(reach, isTied); !sketch.Has(*step);) {
        rope.push_back(*step);
        step = std::ranges::find_first_of(reach, Sketch::Around(*step));
    }
    return rope;
}

// Takes the colour that the rope touches least, to avoid ready matches. The first of equals wins,
// so the caller's shuffle decides ties. The palette must not be empty.
int ColorFor(const Sketch& sketch, const Points& rope, const std::vector<int>& palette) {
    return std::ranges::min(palette, {}, [&](int color) {
        int touching = 0;
        for (const Point cell : rope) {
            for (const Point next : Sketch::Around(cell))
                touching += sketch.Has(next) && sketch[next].code == color;
        }
        return touching;
    });
}

}  // namespace

void HangOnRopes(Sketch& sketch, std::vector<int> palette, Random& random) {
    for (Points floating = sketch.Floating(); !floating.empty(); floating = sketch.Floating()) {
        random.Shuffle(palette);
        const Points rope = FindRope(sketch, floating);
        const int color = ColorFor(sketch, rope, palette);
        // Settled before anything is put down, as the rope's own bubbles would change the counts
        // of filled neighbours.
        const bool hasTwin = std::ranges::all_of(rope, [&](Point cell) {
            return !sketch.Has(Sketch::Mirror(cell)) &&
                   sketch.FilledAround(Sketch::Mirror(cell)) == sketch.FilledAround(cell);
        });
        for (const Point cell : rope) {
            sketch.Put(cell, {color});
            if (hasTwin) sketch.Put(Sketch::Mirror(cell), {color});
        }
    }
}
