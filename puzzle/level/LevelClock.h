#pragma once

#include "engine/motion/Routine.h"

class PuzzleCtrl;

// Counts `timer` down while the curtain is off. Only time attack reads it.
class LevelClock {
public:
    explicit LevelClock(PuzzleCtrl& puzzle) : puzzle(puzzle) {}

    void Start();
    void Stop() const { countdown.Stop(); }

private:
    Routine CoStartTimer();

    PuzzleCtrl& puzzle;
    RoutineId countdown;
};
