/*
 * Runs a landed ball through the effect chain on the board that all its rule parts share, and
 * tells when the pops are over. It can also sweep away everything that is not resting in a cell.
 */
#include "puzzle/rules/BoardPlay.h"

#include <algorithm>

#include "framework/pool/BRPool.h"

using Brindle::BRPool;
using Brindle::BRRecycleItem;

BoardPlay::BoardPlay(BoardContext context) : board(std::move(context)) {}

EffectChain::Outcome BoardPlay::Match(Bubble& ball) {
    drops.ForgetHanging();
    const EffectChain::Outcome outcome = EffectChain::Resolve(board, ball);
    board.grid.SetRemainLock();
    return outcome;
}

bool BoardPlay::IsAllBubbleStable() const {
    // An entry whose lease has run out reads as null and no longer holds up the turn.
    return std::ranges::none_of(board.scoreInfo.matchBubbles, [](const Bubble* bubble) { return bubble; });
}

void BoardPlay::ClearLoosePieces() {
    drops.Reset();
    board.reports.Reset();
    board.scoreInfo.matchBubbles.clear();
    AbandonChildren(board.looseLayer);
    // Walks a copy, since giving a piece back may change the list of children. Bubbles that the
    // grid holds stay; other bubbles, and children that are no bubbles, go.
    for (Object* child : std::vector(board.grid.Owner().Children())) {
        if (!child->IsActiveSelf()) continue;
        const Bubble* bubble = child->Get<Bubble>();
        if (!bubble || !board.grid.Holds(*bubble)) BRPool::Abandon(child->Get<BRRecycleItem>());
    }
}

void AbandonChildren(const Object& parent) {
    for (Object* child : std::vector(parent.Children())) BRPool::Abandon(child->Get<BRRecycleItem>());
}
