#pragma once

#include <vector>

#include "tools/levels/play/Playtest.h"

// Plays of one board with moves to spare, from which its win rate and scores under every move limit follow.
struct Sample {
    double WinRate(int moveLimit) const;
    // The true win rate is hardly below this, for all that so few plays can tell.
    double SafeWinRate(int moveLimit) const;
    // The smallest limit that wins so often; one more than the highest allowed when none does.
    int LimitFor(double winRate) const;
    // The score that this share of the wins stay below. There must be a win.
    int ScoreAbove(double share, int moveLimit) const;

    std::vector<Outcome> plays;
};
