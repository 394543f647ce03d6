#pragma once

#include "tools/levels/boards/Coloring.h"

// How the game grows from level to level: in size, in colours and in difficulty.
namespace Progress {

constexpr int kLevels = 2000;
constexpr int kOpeningLevels = 20;
constexpr int kFewestMoves = 15;
constexpr int kMostMoves = 60;
constexpr int kClasses = 5;

// How much board a level has.
struct Stature {
    int lines;
    int colors;
    Coloring::Grain grain;
};

// `heft` asks for more work than the level's place would give it, or for less when negative.
Stature StatureOf(int levelNumber, int heft);

// The share of its plays that the bot should win.
double TargetWinRate(int levelNumber);

// A board that the bot usually clears in fewer moves is too slight for its place.
int FewestUsualMoves(int levelNumber);

// The lowest win rate of class 1 to 5.
double LowestWinRate(int difficultyClass);
// 0 for a win rate too low to ship.
int ClassOf(double winRate);

}  // namespace Progress
