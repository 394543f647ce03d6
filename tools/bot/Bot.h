#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

class PuzzleCtrl;

// Plays a level by touch, as a fair player would and without boosters. It waits until the board is still,
// takes an obvious shot or looks along the walls and at the other ball for a better one, and lets go a little
// off the mark. It has a random source of its own, and takes nothing from the game's.
class Bot {
public:
    Bot(const PuzzleCtrl& puzzle, std::uint64_t seed) : puzzle(puzzle), random(seed) {}

    // Call before each frame. It does nothing while the puzzle takes no input.
    void Step();

    // Its finger is on the screen, and needs another step to come off.
    bool IsTouching() const { return isTouching; }
    // Whether its latest shot was made with the ball that came second.
    bool DidSwap() const { return didSwap; }

private:
    void Decide();
    void Touch(Vec2 screenPoint);
    float Slip();

    const PuzzleCtrl& puzzle;
    Random random;
    bool isTouching = false;
    bool didSwap = false;
    // The aim that it chose before swapping.
    std::optional<float> pendingAim;
};
