#pragma once

#include <vector>

#include "engine/core/Handle.h"

class Bubble;

// The score of one level, and the counts from which the next points are worked out.
struct ScoreInfo {
    int score = 0;
    int star = 0;
    // Multiplies a turn's pops. It grows with every turn in a row that pops something.
    int popCombo = 1;
    // Fallen bubbles that count towards the free firecracker.
    int dropCount = 0;
    // What this turn's pops are worth before the combo.
    int popScore = 0;
    // This turn's bubbles whose animation has not reported back yet.
    std::vector<Lease<Bubble>> matchBubbles;
};
