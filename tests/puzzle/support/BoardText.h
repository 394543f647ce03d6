#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/levels/BubbleData.h"

class BubbleGrid;

// Boards as text. Lines are parted by "/", and cells by spaces. A cell is "." when empty, one or two of the
// colours R G B Y P S, "w" for white, or a kind's name with its colour or number after a colon: "Ice:R",
// "Stone:1", "Bomb". A big block's other cells are "+".
namespace BoardText {

std::vector<BubbleData> Parse(std::string_view text);
std::string Of(const BubbleData& bubble);
// Without the empty cells and lines at the end.
std::string Of(const BubbleGrid& grid);

}  // namespace BoardText
