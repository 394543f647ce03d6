#pragma once

#include <span>
#include <vector>

#include "data/levels/BubbleData.h"

class Random;

// The random draws that give bubbles their colours. Every list of colours must hold at least one.

// The four colours that a level's codes 6 to 9 stand for. They differ as far as the level's colours allow.
std::vector<int> DrawGroupColors(std::span<const int> colors, Random& random);

// Turns a level's record into the one that lies on the board: placeholders become real kinds, and random and
// group codes become colours. Where a second colour is needed and there is none, the bubble has one colour.
BubbleData ResolveRecord(BubbleData record, std::span<const int> colors, std::span<const int> groupColors,
                         Random& random);

// The code of a bubble that paint has splashed: different from `code` whenever `colors` allows it.
int DrawRepaintedCode(int code, std::vector<int> colors, Random& random);
