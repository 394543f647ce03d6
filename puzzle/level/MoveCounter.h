#pragma once

#include "engine/motion/Routine.h"

class PuzzleCtrl;
class ShooterBalls;

// Keeps `remainCount`, which stays between 0 and the largest number, and tells the host of every change.
class MoveCounter {
public:
    MoveCounter(PuzzleCtrl& puzzle, ShooterBalls& balls) : puzzle(puzzle), balls(balls) {}

    void Reset() { owedMoves = 0; }
    void Change(int change);
    // What a turn's plus and minus bubbles add up to. It counts at once, and is shown when they have popped.
    void ChangeBySigns(int change);

    // Moves that the player has paid for. They wait until the shooter is idle.
    void Add(int count);
    void GrantOwed();
    bool HasMovesLeft() const;

private:
    void Report() const;
    Routine CoAnimateRemainCount(int changeCount);

    PuzzleCtrl& puzzle;
    ShooterBalls& balls;
    int owedMoves = 0;
};
