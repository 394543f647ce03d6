#pragma once

#include <array>
#include <vector>

#include "board/grid/Coordinate.h"

// A note for each cell, with which a search remembers where it has been however large the board is. There is
// also one for (-1, -1), where a firecracker ball is said to be.
template <class Note>
class CellMap {
public:
    // The reference lasts until the next call.
    Note& operator[](Brindle::Point cell) {
        if (cell.y < 0) return offBoard;
        if (cell.y >= std::ssize(lines)) lines.resize(cell.y + kSpareLines);
        return lines[cell.y][cell.x];
    }

private:
    static constexpr int kSpareLines = 4;

    std::vector<std::array<Note, Coordinate::width>> lines;
    Note offBoard{};
};
