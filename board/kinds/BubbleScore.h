#pragma once

#include "data/levels/BubbleType.h"

// The points that a kind of bubble is worth. A big block scores once, through its anchor.
namespace BubbleScore {

constexpr int kMatchPoints = 10;
constexpr int kDropPoints = 50;
constexpr int kBonusPoints = 100;

// When it pops, before the combo.
constexpr int MatchScore(BubbleType type) {
    return type == BubbleType::White || type == BubbleType::Child ? 0 : kMatchPoints;
}

// When it falls.
constexpr int DropScore(BubbleType type) {
    return type == BubbleType::Child ? 0 : kDropPoints;
}

// The unused moves of a cleared level, counted from 1.
constexpr int BonusScore(int clearIndex) {
    return clearIndex * kBonusPoints;
}

}  // namespace BubbleScore
