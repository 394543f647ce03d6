// The searches that walk from cell to cell: the board's lower edge, what floats, and what a shot touches.

#include <bitset>

#include "board/grid/BubbleGrid.h"

namespace {

using Brindle::Point;

// Of a cell's width: how near a piece's centre the path of a shot may pass.
constexpr float kCollisionRate = 0.59f;

// A set of cells in a band of lines. Cells outside the band never join it.
class CellSet {
public:
    // Both ends belong to the band: 7 and 13 give seven lines.
    CellSet(int firstLine, int lastLine) : firstLine(firstLine), lines(lastLine - firstLine + 1) {}

    bool Covers(Point cell) const { return cell.y >= firstLine && cell.y - firstLine < std::ssize(lines); }

    // Whether the cell is new to the set.
    bool Add(Point cell) {
        // A cell outside the band gets the same answer as one already in the set, which is what
        // stops a flood at the band's edge. Only the line is checked, so x must already be within
        // the grid's width.
        if (!Covers(cell) || lines[cell.y - firstLine][cell.x]) return false;
        lines[cell.y - firstLine][cell.x] = true;
        return true;
    }

private:
    int firstLine;
    std::vector<std::bitset<Coordinate::width>> lines;
};

InlineList<int, 2> ColorsTensFirst(const Bubble& bubble) {
    InlineList<int, 2> colors;
    if (!IsColorType(bubble.bubbleInfo.t)) return colors;
    // Code 52 gives 5 and then 2. The match and edge colours are listed in the order met, so this
    // order shows in the results.
    if (ColorCode::IsDuo(bubble.bubbleInfo.c)) colors.push_back(ColorCode::Tens(bubble.bubbleInfo.c));
    colors.push_back(ColorCode::Ones(bubble.bubbleInfo.c));
    return colors;
}

// Floods the free space from below the board and answers the resting pieces that it touches. A colour that
// borders on one free cell twice would match there.
BubbleGrid::Bubbles WalkEdge(const BubbleGrid& grid, int lineCount, std::vector<int>& matchColors) {
    const int lowest = grid.GetHighY();
    CellSet visited(std::max(0, lowest - lineCount), lowest + 1);
    std::vector<Point> freeCells{{grid.Layout().width / 2, lowest + 1}};
    visited.Add(freeCells.front());

    BubbleGrid::Bubbles edge;
    // Goes by index because freeCells grows inside the loop, which may move its storage.
    for (std::size_t next = 0; next < freeCells.size(); ++next) {
        for (const Point cell : Coordinate::GetNeighborPoints(freeCells[next])) {
            // The order of these tests matters. The width test protects the set on a board
            // narrower than the level's grid. An occupied cell must be skipped before Add, because
            // free cells and pieces share the set, and a piece marked here would never join the
            // edge.
            if (cell.x >= grid.Layout().width || grid.Get(cell) || !visited.Add(cell)) continue;
            freeCells.push_back(cell);

            // Starts empty for each free cell; six neighbours with two colours each fill it
            // exactly.
            InlineList<int, 12> colorsAround;
            for (Bubble* bubble : grid.GetNeighborBubblesByState(cell, BubbleState::Stay)) {
                if (!visited.Covers(bubble->Cell())) continue;
                if (visited.Add(bubble->Cell())) edge.push_back(bubble);
                for (const int color : ColorsTensFirst(*bubble)) {
                    // A piece joins the edge once but offers its colours to every free cell it
                    // touches. Beside codes 31 and 3, the second 3 is refused by colorsAround and
                    // so becomes a match colour.
                    if (!AddOnce(colorsAround, color)) AddOnce(matchColors, color);
                }
            }
        }
    }
    return edge;
}

// An edge piece offers its colours as it meets coloured neighbours, until one of them proves a new match.
void AddColorsOfEdgePiece(const BubbleGrid& grid, const Bubble& piece, BubbleGrid::EdgeColors& colors) {
    if (piece.bubbleInfo.t == BubbleType::Chain) AddOnce(colors.matchColors, piece.bubbleInfo.c);
    for (const Bubble* neighbor : grid.GetNeighborBubbles(piece)) {
        if (!IsColorType(neighbor->bubbleInfo.t)) continue;
        for (const int color : ColorsTensFirst(piece)) {
            AddOnce(colors.edgeColors, color);
            // For a piece 31 beside a 1, both 3 and 1 become edge colours, but only 1 is held by
            // the neighbour and becomes a match colour. A match colour that is already listed does
            // not end the search.
            if (ColorCode::Holds(neighbor->bubbleInfo.c, color) && AddOnce(colors.matchColors, color)) return;
        }
    }
}

}  // namespace

BubbleGrid::EdgeColors BubbleGrid::GetEdgeColors(int calculateColorLineCount) const {
    EdgeColors colors;
    for (const Bubble* piece : WalkEdge(*this, calculateColorLineCount, colors.matchColors)) {
        AddColorsOfEdgePiece(*this, *piece, colors);
    }
    if (colors.matchColors.empty()) colors.matchColors = colors.edgeColors;
    return colors;
}

BubbleGrid::EdgePoints BubbleGrid::GetEdgeBubblePointsInScreen() const {
    EdgePoints edge;
    const auto addLine = [&](int y) {
        // HasCell ends the line at once on a board of fixed size that has no such line.
        for (Point cell{0, y}; cell.x < layout.WidthOfLine(y) && HasCell(cell); ++cell.x) {
            if (!Get(cell) && !GetNeighborBubblesByState(cell, BubbleState::Stay).empty()) {
                edge.points.push_back(cell);
            }
        }
    };
    const int lowest = GetHighY();
    for (int y = lowest; y >= std::max(1, lowest - kLinesAboveLowest); --y) addLine(y);
    edge.isNewLine = edge.points.empty();
    if (edge.isNewLine) addLine(lowest + 1);
    return edge;
}

BubbleGrid::Bubbles BubbleGrid::GetUnLinkBubble(bool isSkipDropState) {
    using enum BubbleState;
    Bubbles held;
    held.reserve(lineBound * layout.width);
    Scan(0, [&](Bubble& bubble) {
        if (isSkipDropState && bubble.state == Drop) return;
        // These are the starting points of the flood: resting pieces of the top line, and chains
        // wherever they hang.
        if ((bubble.bubbleInfo.y == 0 && bubble.IsResting()) || bubble.bubbleInfo.t == BubbleType::Chain) {
            bubble.state = Link;
            held.push_back(&bubble);
        } else if (bubble.state != Match) {
            bubble.state = Unlink;
        }
    });

    for (std::size_t next = 0; next < held.size(); ++next) {
        // Link doubles as the visited mark. Only Unlink pieces are picked up, so each joins the
        // list once and the loop ends.
        for (Bubble* neighbor : GetNeighborBubblesByState(held[next]->Cell(), Unlink)) {
            neighbor->state = Link;
            held.push_back(neighbor);
        }
    }

    // Must read the states before they are reset. A piece still in Drop here is one that the first
    // pass skipped.
    Bubbles floating =
        Collect(0, [](const Bubble& bubble) { return bubble.state == Unlink || bubble.state == Drop; });
    // Every Link piece is in held and every Unlink piece in floating, so neither mark outlives the
    // call.
    for (Bubble* bubble : held) bubble->state = Stay;
    for (Bubble* bubble : floating) bubble->state = Stay;
    return floating;
}

BubbleGrid::Bubbles BubbleGrid::GetAllDropBubbles() {
    Bubbles all = GetRemainBubbles();
    for (Bubble* bubble : all) bubble->state = BubbleState::Drop;
    return all;
}

bool BubbleGrid::IsCollidingBubble(Vec3 startPos, Vec3 endPos) const {
    const Affine toBoard = Owner().LocalToWorld().Inverse();
    return IsCollidingOnBoard(toBoard(Vec2(startPos)), toBoard(Vec2(endPos)));
}

bool BubbleGrid::IsCollidingOnBoard(Vec2 start, Vec2 end) const {
    // Only the cell nearest the middle and its neighbours are tested, so a long stretch could pass
    // pieces unnoticed near its ends.
    const Point nearest = layout.WorldToPuzzle({(start + end) * 0.5f, 0.0f});
    if (nearest.y > lineBound) return false;

    const auto touches = [&](Point cell) {
        const Bubble* bubble = Get(cell);
        if (!bubble || !bubble->IsResting()) return false;
        const Vec2 center = layout.PuzzleToWorld(cell);
        // On a level's board the limit is 1.03 * 0.59, about 0.61. A piece beyond either end of
        // the stretch answers 999 and does not count.
        return Coordinate::GetDistancePointToLine(center, start, end) <= layout.sizeX * kCollisionRate;
    };
    return touches(nearest) || std::ranges::any_of(Coordinate::GetNeighborPoints(nearest), touches);
}
