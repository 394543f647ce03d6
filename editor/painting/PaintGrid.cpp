/*
 * Keeps the painted board as records and applies the painting rules to them. A record's place is
 * held twice, as its index in `lines` and as its own x and y; Put derives the one from the other,
 * so the two agree. A big block is an anchor plus Child records, and ChildrenOf works out their
 * cells whenever a block is placed, looked up or erased. Line editing clears what is in the way,
 * shifts the y of the remaining records and loads them all again.
 */
#include "editor/painting/PaintGrid.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/kinds/BubbleColor.h"
#include "data/levels/BigBlocks.h"

namespace {

using enum BubbleType;

constexpr BubbleType kLayers[] = {Chain, Ice, Cloud, Unlock, Lock, Spinner, SpaceDust, Ink, Plus, Minus};
constexpr int kLinePair = 2;

bool IsLine(int line) {
    return LevelGrid::Contains(0, line);
}

// A layer goes on a plain bubble of one colour or replaces another layer. The random code is let
// through whatever IsDuo says of it.
bool TakesLayer(const BubbleData& entry) {
    if (entry.t != Normal) return IsLayerBubble(entry.t);
    return !ColorCode::IsDuo(entry.c) || entry.c == ColorCode::kRandom;
}

}  // namespace

std::optional<std::string> FindLoadFault(const BubbleData& entry) {
    if (!LevelGrid::Contains(entry.x, entry.y)) return "is off the grid";
    if (BubbleTypeName(entry.t).empty())
        return fmt::format("has the unknown kind {}", static_cast<int>(entry.t));
    return std::nullopt;
}

bool IsLayerBubble(BubbleType type) {
    return std::ranges::count(kLayers, type) > 0;
}

std::optional<BubbleData> PaintGrid::At(Point cell) const {
    return LevelGrid::Contains(cell.x, cell.y) ? lines[cell.y][cell.x] : std::nullopt;
}

std::vector<BubbleData> PaintGrid::GetBubbles() const {
    std::vector<BubbleData> entries;
    for (const Line& line : lines) {
        for (const std::optional<BubbleData>& entry : line)
            if (entry) entries.push_back(*entry);
    }
    return entries;
}

std::vector<BubbleData> PaintGrid::Load(std::span<const BubbleData> entries) {
    lines = {};
    std::vector<BubbleData> leftOver;
    for (const BubbleData& entry : entries) {
        // The first entry for a cell wins and later ones are left over. The fault check stands
        // first, so nothing off the grid reaches Put.
        if (!FindLoadFault(entry) && !At({entry.x, entry.y}))
            Put(entry);
        else
            leftOver.push_back(entry);
    }
    return leftOver;
}

void PaintGrid::SetBubbles(Point pointed, const BubbleData& choice, Brush brush) {
    // A stroke pointed outside does nothing, even where its brush would reach back onto the grid.
    if (!LevelGrid::Contains(pointed.x, pointed.y)) return;
    for (const Point cell : CellsOf(brush, pointed)) {
        // Looked up only when the cell's turn comes, since a big block placed earlier in the same
        // stroke may have filled it.
        const std::optional<BubbleData> entry = At(cell);
        if (!entry)
            SetBubble(cell, choice);
        else if (brush == Brush::Cell)
            PaintOver(*entry, choice);
    }
}

void PaintGrid::SetBubble(Point cell, const BubbleData& choice) {
    const BubbleData anchor{cell.x, cell.y, choice.c, choice.t};
    // The whole block is tested before its first record is written, so a refused one leaves no
    // part behind. The anchor's own cell is not tested here; SetBubbles has found it empty.
    if (!IsValidGrid(anchor)) return;
    Put(anchor);
    for (const BubbleData& child : ChildrenOf(anchor)) Put(child);
}

void PaintGrid::PaintOver(BubbleData entry, const BubbleData& choice) {
    if (choice.t == Normal && entry.t == Normal) {
        const bool areSingleColors = !ColorCode::IsDuo(entry.c) && !ColorCode::IsDuo(choice.c);
        // Two different single colours become a duo. The same colour again, or a duo on either
        // side, changes nothing.
        if (areSingleColors && entry.c != choice.c) entry.c = ColorCode::Duo(entry.c, choice.c);
    } else if (IsLayerBubble(choice.t) && TakesLayer(entry)) {
        // Only the kind changes, so the colour is still there when the layer is peeled off.
        entry.t = choice.t;
    }
    Put(entry);
}

bool PaintGrid::IsValidGrid(const BubbleData& anchor) const {
    // The ceiling and the walls may cut the round stone, but the end of the grid is no wall.
    if (anchor.t == Stone3x3 && !IsLine(anchor.y + 1)) return false;
    // A kind without children passes, as all_of is true for an empty list.
    return std::ranges::all_of(ChildrenOf(anchor), [this](const BubbleData& child) {
        return LevelGrid::Contains(child.x, child.y) && !At({child.x, child.y});
    });
}

void PaintGrid::DeleteBubbles(Point pointed, const BubbleData& choice, Brush brush) {
    if (brush == Brush::Cell && IsLayerBubble(choice.t)) {
        const std::optional<BubbleData> entry = At(pointed);
        // Peeling turns the record back into a plain bubble of its colour; any other record stays.
        if (entry && IsLayerBubble(entry->t)) Put({entry->x, entry->y, entry->c, Normal});
        return;
    }
    for (const Point cell : CellsOf(brush, pointed)) DeleteBubble(cell);
}

// A child that no block claims is its own anchor, so that a damaged level can be cleaned up.
BubbleData PaintGrid::AnchorOf(const BubbleData& entry) const {
    // Child records do not store their anchor, so it is found by going through the whole board.
    if (entry.t != Child) return entry;
    for (const BubbleData& anchor : GetBubbles()) {
        for (const BubbleData& child : ChildrenOf(anchor))
            if (child.x == entry.x && child.y == entry.y) return anchor;
    }
    return entry;
}

void PaintGrid::DeleteBubble(Point cell) {
    const std::optional<BubbleData> entry = At(cell);
    if (!entry) return;
    // The anchor has to be found before anything is erased, because the search needs its record.
    const BubbleData anchor = AnchorOf(*entry);
    lines[anchor.y][anchor.x].reset();
    for (const BubbleData& child : ChildrenOf(anchor)) {
        const std::optional<BubbleData> found = At({child.x, child.y});
        // Only Child records are erased, so in a damaged level another bubble that stands in a
        // block's cell survives.
        if (found && found->t == Child) lines[child.y][child.x].reset();
    }
}

void PaintGrid::AddTwoLinesInGrid(int line) {
    const auto isChild = [](const std::optional<BubbleData>& entry) { return entry && entry->t == Child; };
    if (!IsLine(line) || std::ranges::any_of(lines[line], isChild)) return;
    // Clears what the shift would push off the end, whole blocks included. On a board of 20 lines,
    // inserting at 5 clears 18 and 19; inserting at 19 clears from 19 on, and the line past the
    // end is ignored.
    ClearTwoLines(std::max(line, LevelGrid::kLines - kLinePair));
    MoveLines(line, kLinePair);
}

void PaintGrid::DeleteTwoLinesInGrid(int line) {
    if (!IsLine(line)) return;
    ClearTwoLines(line);
    MoveLines(line, -kLinePair);
}

void PaintGrid::ClearTwoLines(int first) {
    for (int line = first; line < first + kLinePair; ++line) DeleteBubbles({0, line}, {}, Brush::Line);
}

void PaintGrid::MoveLines(int first, int distance) {
    std::vector<BubbleData> entries = GetBubbles();
    for (BubbleData& entry : entries)
        if (entry.y >= first) entry.y += distance;
    // Loading starts from an empty board, so a shifted record cannot run into the old place of
    // another.
    Load(entries);
}
