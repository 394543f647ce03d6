/*
 * Holds a board cell by cell and answers where its bubbles lie, what floats and which colours are
 * shut in. Spread is the one flood fill behind both Floating and WalledIn, which differ in where
 * they start and what they let it pass through. Each gathers what the fill reached in a bit set
 * over the whole grid and then strikes cells from the filled ones, so the answers keep reading
 * order.
 */
#include "tools/levels/boards/Sketch.h"

#include <algorithm>
#include <bitset>

#include "board/grid/Coordinate.h"
#include "board/kinds/BubbleTraits.h"

namespace {

using CellSet = std::bitset<LevelGrid::kLines * LevelGrid::kColumns>;

int IndexOf(Sketch::Point cell) {
    return cell.y * LevelGrid::kColumns + cell.x;
}

CellSet SetOf(const Sketch::Points& cells) {
    CellSet set;
    for (const Sketch::Point cell : cells) set.set(IndexOf(cell));
    return set;
}

}  // namespace

// A step to another line also moves half a cell sideways, so the lines cover that many half cells
// for nothing and only the rest costs a step for every two. Steps(6, 2) is 2 + (6 - 2) / 2 = 4.
int Sketch::Steps(int halfCells, int lines) {
    return std::abs(lines) + std::max(0, (std::abs(halfCells) - std::abs(lines)) / 2);
}

Sketch::Points Sketch::Around(Point cell) {
    Points around;
    for (const Point next : Coordinate::GetNeighborPoints(cell)) {
        if (LevelGrid::Contains(next.x, next.y)) around.push_back(next);
    }
    std::ranges::sort(around, {},
                      [](Point next) { return std::tuple(next.y, std::abs(Offset(next)), next.x); });
    return around;
}

Sketch::Points Sketch::CellsOf(Band band) {
    Points all;
    for (int y = band.top; y < band.bottom; ++y) {
        for (int x = 0; LevelGrid::Contains(x, y); ++x) all.emplace_back(x, y);
    }
    return all;
}

Sketch::Sketch(const std::vector<BubbleData>& bubbles) {
    for (const BubbleData& bubble : bubbles) Put({bubble.x, bubble.y}, {bubble.c, bubble.t});
}

Sketch::Points Sketch::Filled(Band band) const {
    Points filled = CellsOf(band);
    std::erase_if(filled, [&](Point cell) { return !Has(cell); });
    return filled;
}

int Sketch::FilledAround(Point cell) const {
    return static_cast<int>(std::ranges::count_if(Around(cell), [&](Point next) { return Has(next); }));
}

// `from` is both queue and result: it grows while it is walked, which is why the loop goes by
// index. The starting cells are not put to `through`.
Sketch::Points Sketch::Spread(Points from, const std::function<bool(Point)>& through) {
    CellSet seen = SetOf(from);
    for (std::size_t i = 0; i < from.size(); ++i) {
        for (const Point next : Around(from[i])) {
            if (seen[IndexOf(next)] || !through(next)) continue;
            seen.set(IndexOf(next));
            from.push_back(next);
        }
    }
    return from;
}

Sketch::Points Sketch::Floating() const {
    Points floating = Filled({});
    Points roots = floating;
    // The roots are the top line and the chains, wherever these hang.
    std::erase_if(roots, [&](Point cell) { return cell.y > 0 && !Has(cell, BubbleType::Chain); });
    const CellSet held = SetOf(Spread(roots, [&](Point cell) { return Has(cell); }));
    std::erase_if(floating, [&](Point cell) { return held[IndexOf(cell)]; });
    return floating;
}

Sketch::Points Sketch::WalledIn() const {
    Points walledIn = Filled({});
    if (walledIn.empty()) return {};
    const int below = walledIn.back().y + 1;
    // The fill starts in the line under the lowest bubble. Empty cells let it pass only above that
    // line, so it does not run down the rest of the board.
    const CellSet open = SetOf(Spread(CellsOf({below, below + 1}), [&](Point cell) {
        if (!Has(cell)) return cell.y < below;
        return IsColorType((*this)[cell].kind) || IsDestroyType((*this)[cell].kind) ||
               Has(cell, BubbleType::RandomBlocker);
    }));
    std::erase_if(walledIn,
                  [&](Point cell) { return open[IndexOf(cell)] || !IsColorType((*this)[cell].kind); });
    return walledIn;
}

std::vector<BubbleData> Sketch::Bubbles() const {
    std::vector<BubbleData> bubbles;
    for (const Point cell : Filled({}))
        bubbles.push_back({cell.x, cell.y, (*this)[cell].code, (*this)[cell].kind});
    return bubbles;
}
