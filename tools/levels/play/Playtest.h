#pragma once

#include <cstdint>

#include "engine/core/Random.h"
#include "platform/headless/Headless.h"

class PuzzleCtrl;
struct LevelData;

// One play of a level by the bot.
struct Outcome {
    bool isWon = false;
    int stars = 0;
    int score = 0;
    // These tell how an unlimited play would have gone under any other move limit.
    int leastMoves = 0;  // The smallest limit that would have let it finish.
    int movesSpent = 0;  // After what plus and minus bubbles gave and took.

    bool WinsWithin(int moveLimit) const { return isWon && leastMoves <= moveLimit; }
    int ScoreWithin(int moveLimit) const;
};

// The real puzzle in a world of its own with no picture, and the bot to play it. One to a thread at a time.
// The same seed and the same levels in the same order give the same outcomes.
class Playtest {
public:
    // The game plays alike at any frame rate, and long frames are the cheapest.
    explicit Playtest(std::uint64_t seed, float frameSeconds = World::kLongestFrame);

    // To the end, under the level's own move limit. Like the next, it throws, naming the level, when the game
    // hangs, logs an error or reports a bug.
    Outcome Play(const LevelData& level);
    // With moves to spare, for which it gets no bonus.
    Outcome PlayUnlimited(LevelData level);

private:
    Outcome Run(const LevelData& level);
    bool HasEnded() const;
    int MovesSpent() const;
    void ThrowIfFaulty(bool isHung) const;

    Headless host;
    PuzzleCtrl& puzzle;
    Random botSeeds;
    const float frameSeconds;
    // Of the play in hand.
    Outcome outcome;
    bool skipsBonus = false;
};
