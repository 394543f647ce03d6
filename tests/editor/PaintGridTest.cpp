/*
 * Checks what a stroke, an erasure or a shift of lines leaves on the editor's grid. Most tests
 * start from an empty grid, paint a few cells and compare the occupied ones as text, which shows
 * at once what was clipped, refused or removed along with its block. The last test makes thousands
 * of random edits on one grid and holds the result against the validation of levels after each.
 */
#include "editor/painting/PaintGrid.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "data/levels/LevelData.h"
#include "data/levels/LevelValidation.h"
#include "editor/painting/Palette.h"
#include "engine/core/Random.h"

namespace {

using enum BubbleType;

BubbleData Choice(int c, BubbleType t = Normal) {
    return {0, 0, c, t};
}

// The occupied cells, as "x,y".
std::string Cells(const PaintGrid& grid) {
    std::string text;
    for (const BubbleData& entry : grid.GetBubbles())
        text += fmt::format("{}{},{}", text.empty() ? "" : " ", entry.x, entry.y);
    return text;
}

TEST(PaintGrid, PaintingOverABubbleMixesColorsOrLaysALayer) {
    // A layer keeps the color of the bubble it is laid on: a Lock of color 4 over color 1 gives a
    // Lock of color 1. A second layer replaces the first, while the mixed color 20 and Stone take
    // none.
    const struct {
        BubbleData before, choice, after;
    } cases[] = {
        {Choice(0), Choice(2), Choice(20)},
        {Choice(0), Choice(0), Choice(0)},
        {Choice(20), Choice(1), Choice(20)},
        {Choice(1), Choice(99), Choice(1)},
        {Choice(99), Choice(1), Choice(99)},
        {Choice(1), Choice(4, Lock), Choice(1, Lock)},
        {Choice(99), Choice(4, Lock), Choice(99, Lock)},
        {Choice(1, Lock), Choice(4, Ice), Choice(1, Ice)},
        {Choice(1, Lock), Choice(2), Choice(1, Lock)},
        {Choice(20), Choice(4, Lock), Choice(20)},
        {Choice(1, Stone), Choice(4, Lock), Choice(1, Stone)},
        {Choice(1), Choice(4, Paint), Choice(1)},
    };
    for (const auto& each : cases) {
        PaintGrid grid;
        grid.SetBubbles({0, 0}, each.before);
        grid.SetBubbles({0, 0}, each.choice);
        EXPECT_EQ(grid.At({0, 0}), each.after) << "case " << &each - cases;
    }
}

TEST(PaintGrid, ErasingWithALayerChosenOnlyPeels) {
    PaintGrid grid;
    grid.SetBubbles({0, 0}, Choice(3, Ice));
    // The second pass finds no layer left to peel, and the bubble has to stay.
    for (int twice = 0; twice < 2; ++twice) {
        grid.DeleteBubbles({0, 0}, Choice(0, Ice));
        EXPECT_EQ(grid.At({0, 0}), Choice(3));
    }
    grid.DeleteBubbles({0, 0}, Choice(0));
    EXPECT_EQ(Cells(grid), "");
}

TEST(PaintGrid, BrushesTakeTheirCellsAndSkipThoseOffTheGrid) {
    const struct {
        Brush brush;
        Brindle::Point pointed;
        const char* cells;
    } cases[] = {
        {Brush::Line, {3, 1}, "0,1 1,1 2,1 3,1 4,1 5,1 6,1 7,1 8,1 9,1"},
        {Brush::Ring, {4, 2}, "3,1 4,1 3,2 5,2 3,3 4,3"},
        {Brush::Ring, {9, 99}, "9,98 10,98 8,99"},
        {Brush::RightUp, {4, 2}, "4,1 4,2 3,3"},
        {Brush::RightUp, {4, 3}, "5,2 4,3 4,4"},
        {Brush::RightDown, {4, 2}, "3,1 4,2 4,3"},
        {Brush::RightDown, {4, 99}, "4,98 4,99"},
        {Brush::Line, {10, 1}, ""},
        {Brush::Ring, {4, 100}, ""},
    };
    for (const auto& [brush, pointed, cells] : cases) {
        PaintGrid grid;
        grid.SetBubbles(pointed, Choice(1), brush);
        grid.SetBubbles(pointed, Choice(2), brush);
        EXPECT_EQ(Cells(grid), cells);
        for (const BubbleData& entry : grid.GetBubbles()) EXPECT_EQ(entry.c, 1);
        // With these brushes a chosen layer does not limit erasing to peeling, so plain bubbles go
        // too.
        grid.DeleteBubbles(pointed, Choice(0, Ice), brush);
        EXPECT_EQ(Cells(grid), "");
    }
}

TEST(PaintGrid, ABlockIsPlacedAndErasedWholeOrRefused) {
    // The anchor of a Stone2x2 has its two other cells on the line below. At 0,2 one of them would
    // be at x = -1, so nothing is placed. Stone3x3 surrounds its anchor and may lose cells at the
    // top left corner, but not the line below it.
    const struct {
        BubbleType type;
        Brindle::Point anchor;
        const char* cells;
    } cases[] = {
        {Stone2x2, {4, 2}, "4,2 3,3 4,3"},
        {Stone2x2, {4, 3}, "4,3 4,4 5,4"},
        {Stone3x3, {0, 0}, "0,0 1,0 0,1"},
        {Stone2x2, {0, 2}, ""},
        {Stone2x1, {9, 1}, ""},
        {Stone2x3, {4, 98}, ""},
        {Stone3x3, {4, 99}, ""},
    };
    for (const auto& [type, anchor, cells] : cases) {
        PaintGrid grid;
        grid.SetBubbles(anchor, Choice(1, type));
        ASSERT_EQ(Cells(grid), cells);
        if (Cells(grid).empty()) continue;
        // The last cell in order is not the anchor, so this erases the block through one of its
        // other cells. An empty grid has no last cell, hence the check above.
        const BubbleData child = grid.GetBubbles().back();
        grid.DeleteBubbles({child.x, child.y}, Choice(0));
        EXPECT_EQ(Cells(grid), "");
    }
}

TEST(PaintGrid, LinesComeAndGoInPairsAndNeverSplitABlock) {
    PaintGrid grid;
    for (const int line : {4, 5, 97, 98}) grid.SetBubbles({0, line}, Choice(0));
    grid.SetBubbles({5, 97}, Choice(1, Stone2x2));
    grid.AddTwoLinesInGrid(98);
    EXPECT_EQ(Cells(grid), "0,4 0,5 0,97 5,97 0,98 5,98 6,98");
    // Lines from 5 on move down by two, which keeps their parity and so their width. 0,5 becomes
    // 0,7 and 0,97 becomes 0,99, while 0,98 falls off the end. The block would lose its lower line
    // there, so it goes as a whole.
    grid.AddTwoLinesInGrid(5);
    EXPECT_EQ(Cells(grid), "0,4 0,7 0,99");

    grid.SetBubbles({5, 4}, Choice(1, Stone2x2));
    grid.DeleteTwoLinesInGrid(5);
    EXPECT_EQ(Cells(grid), "0,4 0,5 0,97");
    for (const int offTheGrid : {-1, 100}) grid.DeleteTwoLinesInGrid(offTheGrid);
    EXPECT_EQ(Cells(grid), "0,4 0,5 0,97");
}

TEST(PaintGrid, WhateverIsPaintedIsABoardThatTheGameAccepts) {
    Random random(1);
    PaintGrid grid;
    BubbleData choice;
    for (int step = 0; step < 20000; ++step) {
        choice = random.Pick(PaletteButtons()).AppliedTo(choice);
        // Stays near the first and the last lines and reaches past them, where clipping and
        // refusals happen.
        const Brindle::Point cell{random.Range(-1, 12), random.Range(-2, 8) + (random.Chance(0.5f) ? 0 : 95)};
        const auto brush = static_cast<Brush>(random.Range(0, 5));
        switch (random.Range(0, 6)) {
            case 0: grid.AddTwoLinesInGrid(cell.y); break;
            case 1: grid.DeleteTwoLinesInGrid(cell.y); break;
            case 2: grid.DeleteBubbles(cell, choice, brush); break;
            default: grid.SetBubbles(cell, choice, brush);
        }
        const LevelData level{.bubbles = grid.GetBubbles(), .boardCondition = {.color = {0, 1}}};
        // Checked after each step, so the step named is the one that broke the board, and the
        // fixed seed brings it back. A grid without a board has nothing to validate.
        ASSERT_EQ(level.HasBoard() ? FindLevelFault(level) : std::nullopt, std::nullopt) << "step " << step;
    }
}

}  // namespace
