/*
 * Turns a level number into board size, colours, grain, target win rate and fewest usual moves.
 * One table holds trough and crest values at a few levels; the other places a level between trough
 * and crest within its run of twenty. ValueAt blends them, first along the wave in two
 * neighbouring rows, then between those rows by level number. Win rates are graded against a
 * separate table of floors.
 */
#include "tools/levels/plan/Progress.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tools/levels/plan/KindSchedule.h"

namespace {

// Between two rows everything grows evenly. Each pair is for the trough and the crest of the wave.
struct Milestone {
    int level;
    double lines[2];
    double colors[2];
    double usualMoves[2];
    double winRate[2];
};

// clang-format off
constexpr Milestone kMilestones[] = {
    // level  lines     colours     usual moves  win rate
    {  21,   {11, 13}, {3.3, 4.0}, { 6,  8},    {0.99, 0.86}},
    {  90,   {12, 20}, {3.8, 4.6}, { 8, 11},    {0.97, 0.62}},
    { 300,   {17, 27}, {4.0, 5.1}, {10, 17},    {0.96, 0.44}},
    { 700,   {22, 35}, {4.3, 5.5}, {13, 23},    {0.94, 0.33}},
    {1300,   {25, 42}, {4.6, 5.9}, {15, 28},    {0.92, 0.29}},
    {2000,   {28, 47}, {4.9, 6.2}, {17, 32},    {0.90, 0.28}},
};

// How hard each level of a package is, from trough (0) to crest (1). A rest follows every climb.
constexpr double kWave[] = {0.0, 0.2, 0.35, 0.55, 0.1, 0.3, 0.5, 0.2, 0.45, 0.85,
                            0.0, 0.25, 0.4, 0.7,  0.05, 0.3, 0.6, 0.15, 0.5, 1.0};
// clang-format on

constexpr double kLowestWinRates[Progress::kClasses] = {0.85, 0.70, 0.50, 0.35, 0.20};
constexpr double kOpeningWinRate = 0.995;
constexpr double kLinesPerHeft = 0.14;
constexpr int kFewestLines = 10;

// The wave repeats every 20 levels: level 20 reads the last entry, 1.0, and level 21 starts again
// at 0.0. Under a star the crest at level 40 would drop to 0.7.
double WaveAt(int levelNumber) {
    const double wave = kWave[(levelNumber - 1) % std::size(kWave)];
    const Feature* star = KindSchedule::StarOf(levelNumber);
    if (!star) return wave;
    // A new kind is learnt in calm water.
    return levelNumber == star->firstLevel ? 0 : wave * 0.7;
}

// Level 195 without a star has wave 0.05, so its lines are 12.4 in the row for 90 and 17.5 in the
// row for 300. It lies halfway between them and gets 14.95. Below the first row or beyond the
// last, the nearest pair of rows is extrapolated.
double ValueAt(int levelNumber, double (Milestone::*pair)[2]) {
    const Milestone* next = std::begin(kMilestones) + 1;
    while (next->level < levelNumber && next + 1 != std::end(kMilestones)) ++next;
    const Milestone* last = next - 1;
    const auto onWave = [&](const Milestone* row) {
        return std::lerp((row->*pair)[0], (row->*pair)[1], WaveAt(levelNumber));
    };
    return std::lerp(onWave(last), onWave(next),
                     double(levelNumber - last->level) / (next->level - last->level));
}

}  // namespace

Progress::Stature Progress::StatureOf(int levelNumber, int heft) {
    const double lines = ValueAt(levelNumber, &Milestone::lines) * (1 + kLinesPerHeft * heft);
    // Integer division drops the fraction towards zero, so a heft from -2 to 2 leaves the colours
    // alone, and 3 adds one.
    const int colors = static_cast<int>(std::lround(ValueAt(levelNumber, &Milestone::colors))) + heft / 3;
    const int grain = (WaveAt(levelNumber) > 0.15) + (WaveAt(levelNumber) > 0.52) + heft / 2;
    return {std::max(kFewestLines, static_cast<int>(lines)), std::clamp(colors, 3, 6),
            static_cast<Coloring::Grain>(std::clamp(grain, 0, 2))};
}

double Progress::TargetWinRate(int levelNumber) {
    return levelNumber <= kOpeningLevels ? kOpeningWinRate : ValueAt(levelNumber, &Milestone::winRate);
}

int Progress::FewestUsualMoves(int levelNumber) {
    return static_cast<int>(ValueAt(levelNumber, &Milestone::usualMoves));
}

double Progress::LowestWinRate(int difficultyClass) {
    return kLowestWinRates[difficultyClass - 1];
}

// Tries the highest floor first, so the first one reached decides: 0.6 misses 0.85 and 0.70 and is
// class 3.
int Progress::ClassOf(double winRate) {
    for (int difficultyClass = 1; difficultyClass <= kClasses; ++difficultyClass) {
        if (winRate >= LowestWinRate(difficultyClass)) return difficultyClass;
    }
    return 0;
}
