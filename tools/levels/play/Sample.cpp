/*
 * Answers questions about any move limit from one set of unlimited plays, without playing again.
 * There must be at least one play, as the rates divide by their number.
 */
#include "tools/levels/play/Sample.h"

#include <algorithm>
#include <cmath>

#include "tools/levels/plan/Progress.h"

namespace {

constexpr double kSafeDeviations = 4;

}  // namespace

double Sample::WinRate(int moveLimit) const {
    const auto wins =
        std::ranges::count_if(plays, [&](const Outcome& play) { return play.WinsWithin(moveLimit); });
    return static_cast<double>(wins) / static_cast<double>(plays.size());
}

// A rate of 0.5 over 100 plays has a deviation of 0.05 and gives 0.3; over 600 plays it gives
// about 0.42.
double Sample::SafeWinRate(int moveLimit) const {
    const double rate = WinRate(moveLimit);
    return rate - kSafeDeviations * std::sqrt(rate * (1 - rate) / static_cast<double>(plays.size()));
}

int Sample::LimitFor(double winRate) const {
    int limit = 1;
    while (limit <= Progress::kMostMoves && WinRate(limit) < winRate) ++limit;
    return limit;
}

int Sample::ScoreAbove(double share, int moveLimit) const {
    std::vector<int> scores;
    for (const Outcome& play : plays) {
        if (play.WinsWithin(moveLimit)) scores.push_back(play.ScoreWithin(moveLimit));
    }
    std::ranges::sort(scores);
    // Half of 9 wins gives index 4, the fifth lowest score. Without a win, at() throws.
    return scores.at(static_cast<std::size_t>(share * static_cast<double>(scores.size())));
}
