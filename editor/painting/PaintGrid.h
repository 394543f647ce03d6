#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/levels/BubbleData.h"
#include "data/levels/LevelGrid.h"
#include "editor/painting/Brush.h"

// Why the board has no place for the entry, whatever else it holds.
std::optional<std::string> FindLoadFault(const BubbleData& entry);

// A kind that sits on a coloured bubble and keeps its colour.
bool IsLayerBubble(BubbleType type);

// The board that is being painted, as plain records, and the rules of painting it. Of a `choice` only the
// colour code and the kind count. A big block is always placed, moved and erased whole.
class PaintGrid {
public:
    using Point = Brindle::Point;

    // Nothing for an empty cell and for any cell off the grid.
    std::optional<BubbleData> At(Point cell) const;
    // Line by line, and from left to right.
    std::vector<BubbleData> GetBubbles() const;
    // Replaces the board. Answers the entries that it has no place for: those with a fault, and those in a
    // taken cell.
    std::vector<BubbleData> Load(std::span<const BubbleData> entries);

    // The one-cell brush also mixes two colours and lays layers; the others fill only empty cells.
    void SetBubbles(Point pointed, const BubbleData& choice, Brush brush = Brush::Cell);
    // With a layer as the choice, the one-cell brush only peels layers off.
    void DeleteBubbles(Point pointed, const BubbleData& choice, Brush brush = Brush::Cell);

    // Lines come and go in pairs, because odd and even lines differ in length. Inserting is refused where it
    // might split a block, and drops what it pushes off the grid.
    void AddTwoLinesInGrid(int line);
    void DeleteTwoLinesInGrid(int line);

private:
    using Line = std::array<std::optional<BubbleData>, LevelGrid::kColumns>;

    void Put(const BubbleData& entry) { lines[entry.y][entry.x] = entry; }
    void SetBubble(Point cell, const BubbleData& choice);
    void PaintOver(BubbleData entry, const BubbleData& choice);
    bool IsValidGrid(const BubbleData& anchor) const;
    BubbleData AnchorOf(const BubbleData& entry) const;
    void DeleteBubble(Point cell);
    void ClearTwoLines(int first);
    void MoveLines(int first, int distance);

    std::array<Line, LevelGrid::kLines> lines{};
};
