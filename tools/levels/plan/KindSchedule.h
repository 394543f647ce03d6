#pragma once

#include <span>
#include <vector>

#include "data/levels/BubbleType.h"

class Random;

// A kind, or a family of kinds, that a level can be built around.
struct Feature {
    enum class Layout {
        Cover,    // over a whole part of a motif
        Scatter,  // in evenly spaced dots
        Wall,     // in the motif's walls
        Special,  // alone or as a pair, in the best places
        Chain,    // holding a motif up
        Block,    // several cells each
    };

    // The first level that has it: that of its tutorial, where there is one.
    int firstLevel;
    Layout layout;
    // Its share of the free picks.
    int weight;
    // A daily quest can ask for it.
    bool isQuest;
    std::vector<BubbleType> kinds;
};

// When each kind enters the game and how it keeps coming back.
namespace KindSchedule {

// In the order of their first levels.
std::span<const Feature> All();

// The feature that is new at this level and stars in it; null between such runs.
const Feature* StarOf(int levelNumber);

// What a level features, the most prominent first.
std::vector<const Feature*> Draw(int levelNumber, Random& random);

}  // namespace KindSchedule
