#pragma once

#include <vector>

#include "data/levels/BubbleData.h"

// The `Child` records that a big block needs beside its anchor, in footprint order; none for any other kind.
// Near an edge some of them may lie off the grid.
std::vector<BubbleData> ChildrenOf(const BubbleData& anchor);
