/*
 * Holds one entry for each unit of weight, shuffles them and walks them in a circle, so weights of
 * 7 and 3 give ten turns a lap.
 */
#include "data/ads/AdRotation.h"

#include <algorithm>

#include "engine/core/Random.h"

void AdRotation::Rebuild(AdRate weights) {
    turns.assign(std::max(weights.admob, 0), AdTurn::Mediated);
    turns.insert(turns.end(), std::max(weights.unity, 0), AdTurn::Video);
    for (AdTurn& turn : turns)
        std::swap(turn, turns[Random::Game().Range(0, static_cast<int>(turns.size()))]);
}

std::optional<AdTurn> AdRotation::Current() const {
    if (turns.empty()) return std::nullopt;
    // With the position kept at 8, a new order of five turns continues at entry 3.
    return turns[position % turns.size()];
}

void AdRotation::Advance() {
    position = turns.empty() ? 0 : (position + 1) % turns.size();
}
