#pragma once

#include <string_view>
#include <vector>

#include "data/levels/LevelData.h"

// The hand-shaped first levels of one data set, "A" or "B", from the text of design/levels/opening.txt.
// Throws, naming `source`, when one is missing or has something floating.
std::vector<LevelData> ReadOpening(std::string_view text, std::string_view source, std::string_view dataSet);
