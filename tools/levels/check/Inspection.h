#pragma once

#include <string>
#include <vector>

struct Catalogue;

// Everything that can be seen to be wrong with a catalogue without playing it, a line for each fault: in a
// single level, in the order and the return of the kinds, and in what the two modes need of the difficulty
// table.
std::vector<std::string> Inspect(const Catalogue& catalogue);
