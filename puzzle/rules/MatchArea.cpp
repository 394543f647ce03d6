/*
 * Collects the bubbles that one source strikes, choosing the shape by the source's type. Each
 * shape takes the source first and then looks up cells through `Catch`, or follows colour groups,
 * and `Take` writes state and delay straight into the bubbles. The marks are therefore shared with
 * whoever reads them next, and a bubble taken twice keeps the later ones.
 */
#include "puzzle/rules/MatchArea.h"

#include "board/kinds/FirecrackerDirections.h"
#include "puzzle/rules/ColorSearch.h"

using Brindle::Point;

namespace {

constexpr float kRocketReach = 0.7f;
constexpr float kRotationLead = 0.2f;
constexpr float kRotationCellDelay = 0.035f;

// The next cell on the line of a rotation firecracker, by its index in `kFirecrackerDirections`.
Point StepAlong(int direction, Point cell) {
    // Odd lines sit half a cell to the right. From (3, 4) the two upward steps lead to (2, 3) and
    // (3, 3); from (3, 5) they lead to (3, 4) and (4, 4).
    const int shift = cell.y & 1;
    const Point next[] = {{cell.x - 1, cell.y},
                          {cell.x - 1 + shift, cell.y - 1},
                          {cell.x + shift, cell.y - 1},
                          {cell.x + 1, cell.y}};
    return next[direction];
}

}  // namespace

MatchArea::MatchArea(const BoardContext& board, Bubble& source, float offsetTime)
    : board(board), source(source), offsetTime(offsetTime) {}

MatchArea::Bubbles MatchArea::GetMatchArea(const BoardContext& board, Bubble& source, float offsetTime,
                                           const IsQueued& isQueued) {
    MatchArea search(board, source, offsetTime);
    switch (source.bubbleInfo.t) {
        case BubbleType::LineBurster: search.TakeLine(); break;
        case BubbleType::Bomb: search.TakeBlast(); break;
        case BubbleType::Rainbow: search.TakeRainbowGroups(); break;
        case BubbleType::Firecracker: search.TakeRocketPath(); break;
        case BubbleType::Sun: search.TakeSunRing(isQueued); break;
        case BubbleType::RotationFirecracker: search.TakeRotationLine(); break;
        default: search.TakeColorGroup();
    }
    // Moved explicitly, since a member would otherwise be copied on return.
    return std::move(search.area);
}

std::vector<Point> MatchArea::GetFirecrackerArea(const BoardContext& board) {
    const Vec2 origin = board.grid.Owner().InverseTransformPoint({board.shot.origin, 0});
    // The shot's direction turned by a quarter, so the dot product below gives the distance
    // sideways from its line. For a shot along (0, 1) that is the difference in x: 0.6 is within
    // reach, 0.8 is not.
    const Vec2 across{-board.shot.direction.y, board.shot.direction.x};
    std::vector<Point> cells;
    for (const Bubble* bubble : board.grid.GetBubblesInScreen()) {
        const Vec2 center = board.grid.Layout().PuzzleToWorld(bubble->Cell());
        if (std::abs(glm::dot(center - origin, across)) <= kRocketReach) cells.push_back(bubble->Cell());
    }
    return cells;
}

void MatchArea::TakeColorGroup() {
    // The bubbles keep their state. With a ring delay of 0.1, the source and its neighbours go at
    // 0, the next ring at 0.1.
    for (const auto& member : ColorSearch::GetStepMatchBubble(board.grid, source, source.bubbleInfo.c, true))
        Take(member.bubble, member.bubble->state, board.rules.ringDelay * member.ring);
}

void MatchArea::TakeLine() {
    Take(&source, BubbleState::LineBurster, offsetTime);
    // A block that covers two cells of the line is listed twice, as `Catch` answers its anchor for
    // both.
    for (int x = 0; x < Coordinate::width; ++x)
        Take(Catch({x, source.Cell().y}), BubbleState::LineBursterMatch, offsetTime);
}

void MatchArea::TakeBlast() {
    Take(&source, BubbleState::Bomb, offsetTime);
    for (const Point cell : Coordinate::GetNeighbor2Points(source.Cell(), kBombRings))
        Take(Catch(cell), BubbleState::BombMatch, offsetTime);
}

// A white bubble beside the rainbow pops, unless a group that is found after it claims it for colouring.
void MatchArea::TakeRainbowGroups() {
    Take(&source, BubbleState::Rainbow, offsetTime);
    for (Bubble* neighbor : board.grid.GetNeighborBubbles(source)) {
        const BubbleType type = neighbor->bubbleInfo.t;
        if (type == BubbleType::White) Take(neighbor, BubbleState::RainbowMatch, neighbor->effectTime);
        if (!IsColorType(type)) continue;
        for (const auto& member : ColorSearch::GetColorTypeStepMatchBubbles(board.grid, *neighbor, true)) {
            // A bubble reached from two neighbours of the rainbow ends up with the colour and
            // delay of the later group.
            member.bubble->matchedColor = member.color;
            Take(member.bubble, BubbleState::Stay, offsetTime + board.rules.ringDelay * member.ring);
        }
    }
}

void MatchArea::TakeRocketPath() {
    Take(&source, BubbleState::Firecracker, offsetTime);
    const int firstLine = std::max(board.grid.GetHighY(), board.rules.rocketFirstLine);
    for (const Point cell : GetFirecrackerArea(board)) {
        const float flight = board.shot.rocketDelay + (firstLine - cell.y) * board.rules.rocketLineDelay;
        Take(Catch(cell), BubbleState::FirecrackerMatch, offsetTime + flight);
    }
}

void MatchArea::TakeSunRing(const IsQueued& isQueued) {
    Take(&source, BubbleState::Sun, offsetTime);
    for (const Point cell : Coordinate::GetNeighborPoints(source.Cell())) {
        // A waiting bubble keeps its time but still changes to the sun's state.
        if (Bubble* bubble = Catch(cell))
            Take(bubble, BubbleState::SunMatch, isQueued(*bubble) ? bubble->effectTime : offsetTime);
    }
}

void MatchArea::TakeRotationLine() {
    Take(&source, BubbleState::RotationFirecracker, offsetTime);
    const int direction = FirecrackerDirectionIndex(source.bubbleInfo.c);
    // A code without a direction leaves the source alone in the area.
    if (direction < 0) return;

    const auto isInReach = [&](Point cell) {
        const bool isOnScreen = cell.y == source.Cell().y || cell.y >= board.shot.screenTopY;
        return isOnScreen && cell.x >= 0 && cell.x < Coordinate::width;
    };
    float delay = offsetTime + kRotationLead;
    for (Point cell = StepAlong(direction, source.Cell()); isInReach(cell);
         cell = StepAlong(direction, cell)) {
        Take(Catch(cell), BubbleState::RotationFirecrackerMatch, delay);
        // Grows for empty cells too, so the delay follows the distance: 0.2, 0.235, 0.27 and so on
        // after the offset.
        delay += kRotationCellDelay;
    }
}

Bubble* MatchArea::Catch(Point cell) const {
    Bubble* bubble = board.grid.Get(cell);
    // The anchor's type decides for the whole block, and the anchor is what the area receives.
    return bubble && IsDestroyByItem(bubble->Anchor().bubbleInfo.t) ? &bubble->Anchor() : nullptr;
}

void MatchArea::Take(Bubble* bubble, BubbleState state, float delay) {
    // Lets callers pass on the answer of `Catch` unchecked, empty cells included.
    if (!bubble) return;
    bubble->state = state;
    bubble->effectTime = delay;
    area.push_back(bubble);
}
