/*
 * Estimates what a shot is worth on a snapshot of the visible board, held as masks with one bit
 * for a cell. The constructor passes what is on screen to Note, which sorts the cells into masks
 * by how they behave. Worth reads those masks alone: it finds what the ball matches or sets off,
 * floods from the roots to see what would fall, and adds up the gains and costs.
 */
#include "tools/bot/BoardView.h"

#include <utility>

#include "board/grid/BubbleGrid.h"
#include "puzzle/rules/ColorSearch.h"

using Brindle::Point;

namespace {

constexpr int kBitsPerTwoLines = 23;
constexpr int kToLowerLeft = 11;
constexpr int kToLowerRight = 12;
constexpr int kLinesInView = 16;

// In bubbles.
constexpr float kMatchWorth = 1;
constexpr float kObstacleWorth = 0.6f;
constexpr float kWearWorth = 0.7f;
constexpr float kRevealWorth = 0.3f;
constexpr float kMovesWorth = 6;
constexpr float kNuisanceWorth = 3;
constexpr float kClearWorth = 10;
constexpr float kPairWorth = 0.8f;
constexpr float kLitterCost = 1;
constexpr float kCeilingCost = 1.5f;
constexpr float kBlockingCost = 0.2f;
constexpr float kBlindCost = 2;

}  // namespace

// Rounding down to an even line keeps the parity that the bit layout depends on: with the top at
// 7, the view starts at 6.
BoardView::BoardView(const BubbleGrid& grid) : screenTop(grid.GetScreenTopY()), firstLine(screenTop & ~1) {
    for (Bubble* bubble : grid.GetBubblesInScreen(screenTop)) {
        BubbleData seen = bubble->bubbleInfo;
        // Any cell of a big block stands for the block.
        seen.t = bubble->Anchor().bubbleInfo.t;
        seen.c = bubble->Anchor().bubbleInfo.c;
        Note(seen);
    }
}

void BoardView::Note(const BubbleData& bubble) {
    using enum BubbleType;
    const Cells cell = At({bubble.x, bubble.y});
    const BubbleType kind = bubble.t;
    const auto noteIf = [&](bool holds, Cells& cells) {
        if (holds) cells |= cell;
    };
    const bool isCovered = kind == Cloud || kind == Ink || kind == SpaceDust;
    const bool showsColor = IsColorType(kind) && IsDestroyType(kind) && !isCovered;

    filled |= cell;
    // Lines above the screen are not noted, so its top line stands in for what holds the board up.
    noteIf(bubble.y == screenTop || kind == Chain, roots);
    noteIf(IsColorType(kind), colored);
    if (showsColor) {
        matching[ColorCode::Ones(bubble.c)] |= cell;
        if (ColorCode::IsDuo(bubble.c)) matching[ColorCode::Tens(bubble.c)] |= cell;
        noteIf(kind == Ice || ColorCode::IsDuo(bubble.c), tough);
    }
    if (kind == Normal) return;

    noteIf(isCovered, covered);
    // A stone whose `c` is above 0 only wears when touched; the other kinds here pop.
    noteIf(IsMatchableWithoutColor(kind), IsStoneBubble(kind) && bubble.c > 0 ? stones : brittle);
    noteIf(IsBurstShooterBubble(kind), bursting);
    noteIf(kind == Plus, welcome);
    noteIf(kind == Minus || kind == OctopusBalloon, harmful);
    noteIf(kind == Honey || kind == Whitehole || kind == Whitehole2, nuisances);
    if (IsSpecialBubble(kind)) specials.push_back(bubble);
}

float BoardView::Worth(Point landing, const BubbleData& ball) const {
    const Cells cell = At(landing);
    if (landing.y < screenTop) return -kBlindCost;
    const Cells touched = Around(cell) & filled;

    Cells group;
    Cells blasted = Blast(touched);
    if (IsSpecialBubble(ball.t)) {
        blasted |= Reach({landing.x, landing.y, 0, ball.t});
    } else if (const Cells same = Joined(cell, matching[ball.c]);
               same.count() >= ColorSearch::kSmallestGroup) {
        // The landing cell counts towards the group's size but is no bubble of the board, so it is
        // taken out here.
        group = same & filled;
    }

    const Cells popped = (group & ~tough) | (touched & brittle) | blasted;
    float worth = kWearWorth * ((group & tough) | (touched & stones)).count() +
                  kRevealWorth * (Around(cell | popped) & covered).count();
    if (popped.any()) {
        // What the roots no longer reach falls, so the set passed on holds popped and fallen cells
        // together.
        const Cells left = filled & ~popped;
        worth += WorthOfLoss(filled & ~Joined(roots & left, left), popped);
    }
    if (group.any() || IsSpecialBubble(ball.t)) return worth + kMatchWorth;
    return (touched & bursting).any() ? worth : worth + WorthOfStaying(landing, ball.c);
}

float BoardView::WorthOfLoss(const Cells& gone, const Cells& popped) const {
    const auto count = [](const Cells& cells) { return static_cast<float>(cells.count()); };
    const bool clears = screenTop == 0 && (colored & ~gone).none();
    // Popping 3 coloured bubbles and dropping 2 more and an obstacle gives 5 + 0.6. The moves term
    // counts popped cells only, not fallen ones.
    return count(gone & colored) + kObstacleWorth * count(gone & ~colored) +
           kNuisanceWorth * count(gone & nuisances) +
           kMovesWorth * (count(popped & welcome) - count(popped & harmful)) + (clears ? kClearWorth : 0);
}

// A ball that pops nothing is best beside one of its colour, or else where it hides little and can be
// dropped.
float BoardView::WorthOfStaying(Point landing, int color) const {
    const Cells touched = Around(At(landing)) & filled;
    const float cost = kBlockingCost * (touched & colored & ~matching[color]).count();
    if ((touched & matching[color]).any()) return kPairWorth - cost;
    const bool isStuck = landing.y == 0 || (touched & colored).none();
    return -kLitterCost - cost - (isStuck ? kCeilingCost : 0);
}

// What the specials among `touched` take with them, one setting off the next.
BoardView::Cells BoardView::Blast(const Cells& touched) const {
    Cells blasted;
    // A special may be set off by one later in the list, so passes repeat until one adds nothing.
    for (bool grew = !specials.empty(); grew;) {
        const Cells before = blasted;
        for (const BubbleData& special : specials) {
            if ((At({special.x, special.y}) & (touched | blasted)).any()) blasted |= Reach(special);
        }
        grew = blasted != before;
    }
    return blasted;
}

BoardView::Cells BoardView::Reach(const BubbleData& special) const {
    const Cells cell = At({special.x, special.y});
    Cells reach = cell | Around(cell);
    if (special.t == BubbleType::Bomb) reach |= Around(reach);
    if (special.t == BubbleType::LineBurster) {
        reach.reset();
        for (int x = 0; x < kLevelLayout.WidthOfLine(special.y); ++x) reach |= At({x, special.y});
    }
    if (special.t == BubbleType::Rainbow) {
        // Starts over from the cell alone, then takes the whole connected group of each colour
        // found beside it.
        const Cells beside = std::exchange(reach, cell);
        for (const Cells& color : matching) reach |= Joined(beside & color, color);
    }
    return reach & filled;
}

BoardView::Cells BoardView::At(Point cell) const {
    const int line = cell.y - firstLine;
    if (line < 0 || line >= kLinesInView) return {};
    return Cells().set((line * kBitsPerTwoLines + 1) / 2 + cell.x);
}

BoardView::Cells BoardView::Around(const Cells& cells) {
    return cells << 1 | cells >> 1 | cells << kToLowerLeft | cells >> kToLowerLeft | cells << kToLowerRight |
           cells >> kToLowerRight;
}

BoardView::Cells BoardView::Joined(Cells from, const Cells& within) {
    // Cells of `from` stay in the result even when `within` lacks them.
    for (Cells before; before != from;) {
        before = from;
        from |= Around(from) & within;
    }
    return from;
}
