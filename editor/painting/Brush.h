#pragma once

#include <vector>

#include "framework/Point.h"

// Which cells a stroke takes, given the one that is pointed at.
enum class Brush {
    Cell,
    Line,
    Ring,       // Its neighbours, without the cell itself.
    RightUp,    // The cell with its upper right and lower left neighbours.
    RightDown,  // The cell with its upper left and lower right neighbours.
};

// Only those that lie on the grid.
std::vector<Brindle::Point> CellsOf(Brush brush, Brindle::Point pointed);
