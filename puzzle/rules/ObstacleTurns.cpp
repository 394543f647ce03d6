/*
 * Carries out the obstacles' own moves for a turn: rings around spinners shift, some obstacles
 * change state, white holes send out bubbles or space dust, and honey spreads. Each step picks its
 * bubbles from the grid and hands the animation to `Start`, which keeps the routine's id in
 * `running`. `IsBusy` reads that list, so a routine started any other way would not be waited for.
 * Pieces from `TakeFlyer` go back to the pool in the callback of their routine.
 */
#include "puzzle/rules/ObstacleTurns.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/pool/BRPool.h"

using Brindle::BRPool;
using Brindle::Point;

namespace {

constexpr bool kOnScreen = true;
constexpr float kFlyerScale = 0.3f;
constexpr int kQuietPhase = 2;
constexpr int kWarningPhase = 1;
constexpr int kSprayedPerHole = 2;

// Removes the item it returns, so repeated calls draw without repeats. The list must not be empty,
// and the item is copied before `erase` makes `place` invalid.
template <class Item>
Item TakeAtRandom(std::vector<Item>& items) {
    const auto place = items.begin() + Random::Game().Range(0, static_cast<int>(items.size()));
    const Item item = *place;
    items.erase(place);
    return item;
}

bool IsPartOfBlock(const Bubble* bubble) {
    return bubble && (IsBigBubble(bubble->bubbleInfo.t) || bubble->bubbleInfo.t == BubbleType::Child);
}

// Every empty cell that touches a resting bubble, on a board that does not grow.
std::vector<Point> GetEdgeBubblePoints(const BubbleGrid& grid) {
    std::vector<Point> edge;
    for (int y = 0; y < grid.Layout().lines; ++y) {
        for (Point cell{0, y}; cell.x < grid.Layout().WidthOfLine(y); ++cell.x)
            if (!grid.Get(cell) && !grid.GetNeighborBubblesByState(cell, BubbleState::Stay).empty())
                edge.push_back(cell);
    }
    return edge;
}

}  // namespace

bool ObstacleTurns::DoSpinner() {
    const auto spinners = board.grid.GetBubbles(BubbleType::Spinner, BubbleState::Stay, kOnScreen);
    float latest = 0;
    for (const Bubble* spinner : spinners) latest = std::max(latest, spinner->effectTime);
    for (Bubble* spinner : spinners) {
        // The time is cleared as it is read, so it cannot delay a later turn. With times 0.2 and
        // 0.5, both spinners wait 0.5 if they turn together; otherwise each waits its own.
        const float own = std::exchange(spinner->effectTime, 0.0f);
        Turn(*spinner, board.rules.spinnersTurnTogether ? latest : own);
    }
    return !spinners.empty();
}

// A bubble that is about to fall just leaves its cell; `Drops` still knows of it.
void ObstacleTurns::Turn(Bubble& spinner, float delay) {
    Coordinate::Neighbors ring;
    BubbleGrid::Neighbors riders;
    for (const Point cell : Coordinate::GetNeighborPointsCounterclockwise(spinner.Cell())) {
        if (!board.grid.HasCell(cell)) continue;
        ring.push_back(cell);
        riders.push_back(board.grid.Get(cell));
    }
    // A single rider from a block stops the whole turn, and must do so here, before the spinner
    // starts or a cell is cleared.
    if (std::ranges::any_of(riders, IsPartOfBlock)) return;

    Start(spinner.CoRotateSpinner(delay));
    // Emptied first, so that a cell whose new rider is missing or falling stays empty. `riders`
    // still holds the bubbles.
    for (const Point cell : ring) board.grid.Destroy(cell);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // The cells run counterclockwise and each takes the rider of the next, so bubbles move
        // clockwise: in a ring of six, cell 0 gets rider 1 and cell 5 gets rider 0. Gaps travel
        // along as null riders.
        Bubble* rider = riders[(i + 1) % ring.size()];
        if (!rider || rider->state == BubbleState::Drop) continue;
        board.grid.Set(ring[i], *rider, false);
        Start(rider->CoMove(delay, ring[i]));
    }
}

void ObstacleTurns::ChangeShiningBubble() {
    for (Bubble* bubble : board.grid.GetBubbles(BubbleType::Shining, !kOnScreen))
        Start(bubble->CoChangeShiningBubble(0, Random::Game().Pick(board.palette)));
}

void ObstacleTurns::ChangeLockBubble() {
    for (Bubble* lock : board.grid.GetLockBubbles()) Start(lock->CoChangeLockBubble(0));
}

void ObstacleTurns::ChangeRotationFirecracker() {
    for (Bubble* rocket : board.grid.GetBubbles(BubbleType::RotationFirecracker, kOnScreen))
        Start(rocket->CoChangeRotationFirecracker(0));
}

void ObstacleTurns::ChangeShurikenBubble() {
    for (Bubble* shuriken : board.grid.GetShurikenBubbles())
        Start(shuriken->CoChangeShurikenBubble(board.rules.shurikenDelay));
}

bool ObstacleTurns::WorkWhitehole() {
    const auto holes = board.grid.GetBubbles(BubbleType::Whitehole, BubbleState::Stay, kOnScreen);
    if (holes.empty() || !board.grid.HasColorBubble()) return false;

    const auto findEdge = [this] {
        return board.rules.whiteholesFillGapsFirst ? board.grid.GetEdgeBubblePointsInScreen()
                                                   : BubbleGrid::EdgePoints{GetEdgeBubblePoints(board.grid)};
    };
    auto [cells, isNewLine] = findEdge();
    for (Bubble* hole : holes) {
        // Each hole uses up the cell it takes. With more holes than cells the edge is searched
        // again, and if that finds nothing the remaining holes send out no bubble.
        if (cells.empty()) cells = findEdge().points;
        if (cells.empty()) break;
        Emit(*hole, TakeAtRandom(cells));
    }
    return isNewLine;
}

void ObstacleTurns::Emit(Bubble& hole, Point cell) {
    Bubble* bubble = board.grid.CreateInWhitehole({cell.x, cell.y, Random::Game().Pick(board.palette)});
    if (!bubble) return;
    PlaceOver(*bubble, hole, 0);
    hole.AnimationWhitehole();
    Start(bubble->CoFlyBubble());
}

void ObstacleTurns::WorkWhitehole2() {
    const auto holes = board.grid.GetBubbles(BubbleType::Whitehole2, BubbleState::Stay, kOnScreen);
    if (holes.empty() || !board.grid.HasColorBubble()) return;

    // One list serves all the holes, so a bubble drawn for one is not drawn again for another.
    auto candidates = board.grid.GetBubbles(BubbleType::Normal, BubbleState::Stay, kOnScreen);
    for (Bubble* hole : holes) {
        int& phase = hole->bubbleInfo.c;
        // Read before the phase moves on. A hole at 2 does not spray this turn; one at 1 does, and
        // is set to 0 for the wrap.
        const bool sprays = phase != kQuietPhase;
        // Stepping on from 0 wraps round to the quiet phase.
        if (phase == kWarningPhase) phase = 0;
        Start(hole->CoChangeWhitehole2(0));
        if (sprays) Spray(*hole, candidates);
    }
}

void ObstacleTurns::Spray(const Bubble& hole, std::vector<Bubble*>& candidates) {
    for (int sprayed = 0; sprayed < kSprayedPerHole && !candidates.empty();) {
        Bubble& target = *TakeAtRandom(candidates);
        BubbleData dusted = target.bubbleInfo;
        // Already out of the list, a two-colour bubble is skipped without being counted. From one
        // such and two plain bubbles, both plain ones are dusted; if the list runs dry, the hole
        // sprays fewer.
        if (ColorCode::IsDuo(dusted.c)) continue;
        dusted.t = BubbleType::SpaceDust;
        Start(TakeFlyer(hole).CoFlySpaceDust(target.effectTime, target, dusted,
                                             [](Bubble& flyer) { BRPool::Abandon(flyer); }));
        ++sprayed;
    }
}

void ObstacleTurns::PropagateHoney() {
    auto honeys = board.grid.GetBubbles(BubbleType::Honey, kOnScreen);
    if (honeys.empty() || !board.grid.HasColorBubble()) return;

    // Honeys are tried in random order until one has a target. The return after the first success
    // limits the spread to one a turn.
    while (!honeys.empty()) {
        const Bubble& honey = *TakeAtRandom(honeys);
        const std::vector<Bubble*> targets = HoneyTargets(honey);
        if (targets.empty()) continue;
        Bubble& target = *Random::Game().Pick(targets);
        const BubbleData data{target.bubbleInfo.x, target.bubbleInfo.y, 0, BubbleType::Honey};
        Start(TakeFlyer(honey).CoPropagateHoney(target, data, [this](Bubble& flyer) {
            BRPool::Abandon(flyer);
            board.listener.OnHoneyLanded();
        }));
        return;
    }
}

std::vector<Bubble*> ObstacleTurns::HoneyTargets(const Bubble& honey) const {
    const int screenTop = board.grid.GetScreenTopY();
    std::vector<Bubble*> targets;
    // A neighbour of a honey on the screen can lie above it, so the line is checked here too.
    for (Bubble* bubble : board.grid.GetNeighborBubblesByState(honey.Cell(), BubbleState::Stay))
        if (bubble->bubbleInfo.t == BubbleType::Normal && bubble->Cell().y >= screenTop)
            targets.push_back(bubble);
    return targets;
}

bool ObstacleTurns::IsBusy() const {
    return std::ranges::any_of(running, &RoutineId::IsRunning);
}

Bubble& ObstacleTurns::TakeFlyer(const Bubble& source) {
    Bubble& flyer = Bubble::Take(board.grid.Owner());
    PlaceOver(flyer, source, kFlyerScale);
    return flyer;
}

void ObstacleTurns::PlaceOver(Bubble& piece, const Bubble& source, float scale) {
    piece.Owner().SetLocalPosition(board.grid.Layout().PuzzleToWorld(source.Cell()) + Vec3(0, 0, -1));
    piece.Owner().SetScale(scale);
}

// Drops finished routines from the end only. With A running, B done and C running nothing goes;
// once C has ended, the next start removes both C and B.
void ObstacleTurns::Start(Routine routine) {
    while (!running.empty() && !running.back().IsRunning()) running.pop_back();
    running.push_back(board.runner.StartRoutine(std::move(routine)));
}
