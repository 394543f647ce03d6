#pragma once

#include "board/bubble/Bubble.h"

class MoveCounter;
class PuzzleCtrl;
class ShooterBalls;
struct Booster;

// The booster that stands in for the shooter's two balls, from being armed until it is cancelled or its turn
// has been matched. It brings the move that its shot takes.
class BoosterBall {
public:
    BoosterBall(PuzzleCtrl& puzzle, ShooterBalls& balls, MoveCounter& moves)
        : puzzle(puzzle), balls(balls), moves(moves) {}

    // Null when none is out. It stays out while its ball flies.
    const Booster* Out() const { return booster; }
    // Null once it has been shot.
    Bubble* Ball() const { return itemShooter; }

    void Reset();
    // Does nothing when the shooter cannot take it. One that is out already changes its kind.
    void Arm(BubbleType type, bool isActiveCancle);
    // Hands the ball over for the shot.
    Bubble& Release();
    // Brings the two balls back. A booster that was not shot takes its move with it if `isCancel`.
    void Withdraw(bool isCancel);

private:
    void LendMove();
    void ShowControls(bool canCancel) const;

    PuzzleCtrl& puzzle;
    ShooterBalls& balls;
    MoveCounter& moves;
    const Booster* booster = nullptr;
    Lease<Bubble> itemShooter;
    bool hasLentMove = false;
};
