#pragma once

#include "data/levels/LevelGrid.h"
#include "engine/core/Math.h"
#include "framework/Point.h"

// The size and spacing of a hexagonal grid. Line 0 is at the top, and odd lines are shifted right by half a
// cell and hold one cell less. Positions are in the board object's frame: x from its centre line, y upward.
struct GridLayout {
    int width;      // Cells in an even line.
    int lines;      // Lines of a fresh board.
    int growLines;  // Lines added when a bubble is placed below the last; 0 for a board of fixed size.
    float sizeX;    // Width of a cell, and the scale of a bubble in it.
    float sizeY;    // Line pitch.

    int WidthOfLine(int y) const { return width - (y & 1); }

    // How far the outermost cell centres lie from the centre line; a shot bounces there.
    constexpr float HalfSpan() const { return sizeX * static_cast<float>(width) * 0.5f - sizeX * 0.5f; }

    Vec3 PuzzleToWorld(Brindle::Point cell) const;

    // The nearest cell, which may lie off the grid.
    Brindle::Point WorldToPuzzle(Vec3 position) const;
};

constexpr GridLayout kLevelLayout{.width = LevelGrid::kColumns,
                                  .lines = LevelGrid::kLines,
                                  .growLines = 50,
                                  .sizeX = 1.03f,
                                  .sizeY = 0.89f};
