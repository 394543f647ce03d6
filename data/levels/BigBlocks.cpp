/*
 * Turns the anchor of a big block into the cells it also covers, by offsets that depend on whether
 * its line is odd.
 */
#include "data/levels/BigBlocks.h"

#include "data/levels/LevelGrid.h"

std::vector<BubbleData> ChildrenOf(const BubbleData& anchor) {
    const auto child = [&](int dx, int dy) {
        return BubbleData{anchor.x + dx, anchor.y + dy, 0, BubbleType::Child};
    };
    // Odd lines are shifted half a cell to the right, and so are their diagonal neighbours.
    const int right = anchor.y & 1;
    // A Stone2x2 at (3, 4) has its children at (2, 5) and (3, 5); at (3, 5) they are (3, 6) and
    // (4, 6).
    const int left = right - 1;

    using enum BubbleType;
    switch (anchor.t) {
        case Stone2x1:
        case Iron2x1: return {child(1, 0)};
        case Stone2x2: return {child(left, 1), child(right, 1)};
        // Two lines down the shift is the same again, so the column does not change.
        case Stone2x3: return {child(left, 1), child(right, 1), child(0, 2)};
        case Stone2x2_R:
        case Iron2x2: return {child(1, 0), child(right, 1)};
        case Stone3x3: {
            std::vector<BubbleData> ring{child(-1, 0),    child(1, 0),     child(left, 1),
                                         child(right, 1), child(left, -1), child(right, -1)};
            std::erase_if(ring, [](const BubbleData& cell) { return !LevelGrid::Contains(cell.x, cell.y); });
            return ring;
        }
        default: return {};
    }
}
