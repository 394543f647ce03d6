// What the board holds: neighbours, counts, kinds and colours.

#include "board/grid/BubbleGrid.h"

namespace {

// The lowest line, the ten above it and one below: with the lowest line at 15, the top is 5 and
// the band runs from 5 to 16.
constexpr int kLinesInScreen = 12;

bool IsAny(const Bubble&) {
    return true;
}

bool ShowsColor(const Bubble& bubble) {
    return bubble.IsResting() && IsColorType(bubble.bubbleInfo.t);
}

}  // namespace

BubbleGrid::Neighbors BubbleGrid::GetNeighborBubbles(Point cell, bool isContainBigBubble) const {
    Neighbors found;
    // The limit is the stored lines rather than lineBound, so an empty cell just below the lowest
    // piece still finds its neighbours.
    if (cell.x < 0 || cell.x >= layout.width || cell.y < 0 || cell.y >= LineCapacity()) return found;

    const auto addAround = [&](Point center) {
        for (const Point neighbor : Coordinate::GetNeighborPoints(center)) {
            // The rings around a block's cells overlap, so the same piece turns up several times.
            if (Bubble* bubble = Get(neighbor)) AddOnce(found, bubble);
        }
    };
    Bubble* piece = isContainBigBubble ? Get(cell) : nullptr;
    if (piece && IsBigBubble(piece->Anchor().bubbleInfo.t)) {
        addAround(piece->Anchor().Cell());
        for (const Bubble* child : GetChilds(piece->Anchor())) addAround(child->Cell());
    } else {
        addAround(cell);
    }
    return found;
}

BubbleGrid::Neighbors BubbleGrid::GetNeighborBubblesByState(Point cell, BubbleState state) const {
    Neighbors found;
    // The cell itself is not checked against the stored lines. WalkEdge relies on that when it
    // asks about the line below the board. No cell is named twice, so a plain push_back will do.
    for (const Point neighbor : Coordinate::GetNeighborPoints(cell)) {
        if (Bubble* bubble = Get(neighbor); bubble && bubble->state == state) found.push_back(bubble);
    }
    return found;
}

bool BubbleGrid::HasBubble() const {
    return Find(0, IsAny);
}

int BubbleGrid::GetRemainCount() const {
    int count = 0;
    // Counts occupied cells, so a big block adds one for its anchor and one for each child still
    // in place.
    Scan(0, [&](const Bubble&) { ++count; });
    return count;
}

bool BubbleGrid::HasColorBubble() const {
    return Find(0, ShowsColor);
}

int BubbleGrid::GetRemainColorBubbleCount() const {
    int count = 0;
    Scan(0, [&](const Bubble& bubble) { count += ShowsColor(bubble); });
    return count;
}

int BubbleGrid::GetHighY() const {
    // A resting chain never falls, so the board reaches at least that far down.
    int chainLine = 0;
    for (const Bubble* chain : initChains) {
        // The last resting chain in the list need not be the lowest. A lower one that is not
        // falling is found by the scan that follows.
        if (chain && chain->IsResting()) chainLine = chain->bubbleInfo.y;
    }
    for (int y = lineBound - 1; y > chainLine; --y) {
        for (const Bubble* bubble : lines[y]) {
            if (bubble && bubble->state != BubbleState::Drop) return y;
        }
    }
    return chainLine;
}

BubbleGrid::Bubbles BubbleGrid::GetRemainBubbles() const {
    return Collect(0, IsAny);
}

BubbleGrid::Bubbles BubbleGrid::GetBubbles(BubbleType type, bool isInScreen) const {
    // The screen limits only the top here; the scan still runs down to the last line written.
    return Collect(isInScreen ? GetScreenTopY() : 0,
                   [&](const Bubble& bubble) { return bubble.bubbleInfo.t == type; });
}

BubbleGrid::Bubbles BubbleGrid::GetBubbles(BubbleType type, BubbleState state, bool isInScreen) const {
    Bubbles found = GetBubbles(type, isInScreen);
    std::erase_if(found, [&](const Bubble* bubble) { return bubble->state != state; });
    return found;
}

BubbleGrid::Bubbles BubbleGrid::GetShurikenBubbles() const {
    return Collect(0, [](const Bubble& bubble) { return IsShurikenBubble(bubble.bubbleInfo.t); });
}

BubbleGrid::Bubbles BubbleGrid::GetLockBubbles() const {
    return Collect(0, [](const Bubble& bubble) { return IsLockBubble(bubble.bubbleInfo.t); });
}

BubbleGrid::Bubbles BubbleGrid::GetBubblesInScreen(int screenTopY) const {
    const int top = screenTopY == -1 ? GetScreenTopY() : std::max(screenTopY, 0);
    Bubbles found;
    for (int y = top; y < top + kLinesInScreen; ++y) {
        for (int x = 0; x < layout.WidthOfLine(y); ++x) {
            if (Bubble* bubble = Get(x, y); bubble && bubble->IsResting()) found.push_back(bubble);
        }
    }
    return found;
}

std::vector<int> BubbleGrid::GetRemainColor(int calculateColorLineCount) const {
    std::vector<int> colors;
    colors.reserve(ColorCode::kColorCount);
    const auto addColors = [&](const Bubble& bubble) {
        if (!ShowsColor(bubble)) return;
        const int code = bubble.bubbleInfo.c;
        // Code 31 adds 1 and then 3, the reverse of the order in ColorsTensFirst.
        AddOnce(colors, ColorCode::Ones(code));
        if (ColorCode::IsDuo(code)) AddOnce(colors, ColorCode::Tens(code));
    };
    Scan(std::max(0, GetHighY() - calculateColorLineCount), addColors);
    // The band has just proved to be without colours, so whatever this full scan adds comes from
    // the lines above it.
    if (colors.empty()) Scan(0, addColors);
    return colors;
}
