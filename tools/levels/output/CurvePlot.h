#pragma once

#include <span>
#include <string>

#include "tools/levels/check/Replay.h"

// The difficulty curve as an SVG picture: each level's win rate in the colour of its class, and their running
// mean.
std::string PlotCurve(std::span<const Catalogue::Entry> entries, std::span<const Tally> tallies);
