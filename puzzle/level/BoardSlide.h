#pragma once

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"

class PuzzleCtrl;
class TouchAim;

// Moves the board to the height at which its lowest lines are on screen.
class BoardSlide {
public:
    BoardSlide(PuzzleCtrl& puzzle, TouchAim& aim) : puzzle(puzzle), aim(aim) {}

    // A new level's board comes up from below, and `onPuzzleReady` is raised.
    void SlideIn();
    // The routine ends a little before a long slide does, and at once for a short one.
    RoutineId BoardPosition();
    bool IsMoving() const { return motion.IsPlaying(); }
    void Stop() const { motion.Kill(); }

private:
    Routine CoBoardPosition(bool isStart);

    PuzzleCtrl& puzzle;
    TouchAim& aim;
    Tween motion;
};
