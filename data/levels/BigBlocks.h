#pragma once

#include <vector>

#include "data/levels/BubbleData.h"

// The `Child` records that a big block needs beside its anchor, in footprint order; none for any other kind.
// At an edge a `Stone3x3` has fewer children; those of the other blocks may lie off the grid.
std::vector<BubbleData> ChildrenOf(const BubbleData& anchor);
