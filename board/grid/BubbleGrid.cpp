/*
 * Keeps the table of cells up to date while pieces are created, moved and taken off the board.
 * Create, CreateInWhitehole and Set write a cell only after MakeRoom has accepted it, which also
 * grows the table and raises lineBound, the limit for Get and the scans. Chains, big blocks and
 * the lock that was set aside are held as leases besides the cells, so their entries may be empty.
 * SetBigBubbles has to follow the creation of a level's pieces.
 */
#include "board/grid/BubbleGrid.h"

#include <fmt/compile.h>

#include "board/kinds/ColorDraws.h"
#include "data/levels/BigBlocks.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/pool/BRPool.h"

using Brindle::BRPool;

BubbleGrid::BubbleGrid(const GridLayout& layout) : layout(layout), lines(layout.lines) {}

void BubbleGrid::Init() {
    // The loop runs over a copy, so giving pieces back cannot disturb it even if that changes the
    // owner's children.
    const std::vector<Object*> children = Owner().Children();
    for (Object* child : children) {
        if (Bubble* piece = child->Get<Bubble>(); piece && piece->IsOccupied()) BRPool::Abandon(*piece);
    }
    lines.assign(layout.lines, {});
    lineBound = 0;
    initChains.clear();
    bigBubbles.clear();
    remainLockBubble = nullptr;
}

Bubble* BubbleGrid::Create(const BubbleData& record, std::span<const int> colors,
                           std::span<const int> groupColors, std::optional<BubbleType> eventBubbleType) {
    BubbleData data = record;
    // The replacement kind goes in before ResolveRecord, so that the record is resolved for the
    // kind that is really created.
    data.t = eventBubbleType.value_or(record.t);
    Bubble* piece = TakePiece(ResolveRecord(data, colors, groupColors, Random::Game()));
    if (!piece) return nullptr;

    piece->Owner().SetLocalPosition(layout.PuzzleToWorld(piece->Cell()));
    piece->Owner().SetScale(layout.sizeX);
    if (piece->bubbleInfo.t == BubbleType::Chain) initChains.emplace_back(piece);
    if (IsBigBubble(piece->bubbleInfo.t)) bigBubbles.emplace_back(piece);
    return piece;
}

void BubbleGrid::SetBigBubbles() {
    for (Bubble* anchor : bigBubbles) {
        if (!anchor) continue;
        // GetChilds looks in the cells, so a child created after this point would stay untied.
        for (Bubble* child : GetChilds(*anchor)) child->SetBigBubbleParent(*anchor);
    }
}

Bubble* BubbleGrid::CreateInWhitehole(const BubbleData& record) {
    return TakePiece(record);
}

bool BubbleGrid::Set(Point cell, Bubble& bubble, bool isSetPosition) {
    if (!MakeRoom(cell)) return false;
    if (Bubble* lock = Get(cell); lock && lock != &bubble && lock->bubbleInfo.t == BubbleType::Lock) {
        // There is one slot for a lock, so an earlier one is settled before this one takes it.
        SetRemainLock();
        remainLockBubble = lock;
    }
    if (bubble.Owner().Parent() != &Owner()) bubble.Owner().SetParent(&Owner(), true);
    if (isSetPosition) bubble.Owner().SetLocalPosition(layout.PuzzleToWorld(cell));
    bubble.bubbleInfo.x = cell.x;
    bubble.bubbleInfo.y = cell.y;
    lines[cell.y][cell.x] = bubble;
    return true;
}

void BubbleGrid::Destroy(Point cell) {
    const Bubble* bubble = Get(cell);
    if (!bubble) return;
    if (IsBigBubble(bubble->bubbleInfo.t)) {
        for (Bubble* child : GetChilds(*bubble)) BRPool::Abandon(*child);
    }
    lines[cell.y][cell.x] = nullptr;
}

void BubbleGrid::Remove(const Bubble& bubble) {
    if (Holds(bubble)) Destroy(bubble.Cell());
}

void BubbleGrid::SetRemainLock() {
    Bubble* lock = std::exchange(remainLockBubble, nullptr);
    if (!lock) return;
    if (Get(lock->Cell())) {
        BRPool::Abandon(*lock);
    } else {
        // No MakeRoom is needed: the lock was stored in this cell before, and only Init, which
        // also clears the slot, shrinks the table.
        lines[lock->bubbleInfo.y][lock->bubbleInfo.x] = lock;
    }
}

void BubbleGrid::RemoveChain(const Bubble& bubble) {
    std::erase_if(initChains, [&](const Bubble* chain) { return chain == &bubble; });
}

bool BubbleGrid::HasCell(Point cell) const {
    const bool hasLine = cell.y >= 0 && cell.y < LineCapacity() + layout.growLines;
    return hasLine && cell.x >= 0 && cell.x < layout.width;
}

// A falling block's children leave their cells one by one, and a shot can land there before the anchor has
// gone too. Only a `Child` is the block's own.
BubbleGrid::Bubbles BubbleGrid::GetChilds(const Bubble& anchor) const {
    Bubbles children;
    for (const BubbleData& cell : ChildrenOf(anchor.bubbleInfo)) {
        Bubble* piece = Get(cell.x, cell.y);
        if (piece && piece->bubbleInfo.t == BubbleType::Child) children.push_back(piece);
    }
    return children;
}

bool BubbleGrid::MakeRoom(Point cell) {
    if (!HasCell(cell)) {
        Log::Error("The board has no cell ({}, {})", cell.x, cell.y);
        return false;
    }
    if (cell.y >= LineCapacity()) lines.resize(lines.size() + layout.growLines);
    lineBound = std::max(lineBound, cell.y + 1);
    return true;
}

Bubble* BubbleGrid::TakePiece(const BubbleData& data) {
    // Tested before Bubble::Take, so a refused record takes no piece.
    if (!MakeRoom({data.x, data.y})) return nullptr;
    Bubble& piece = Bubble::Take(Owner());
    piece.Owner().SetName(fmt::format(FMT_COMPILE("bubble[{},{}]"), data.x, data.y));
    piece.SetData(data);
    lines[data.y][data.x] = piece;
    return &piece;
}
