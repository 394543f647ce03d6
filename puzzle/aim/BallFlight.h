#pragma once

#include "puzzle/aim/ShotPath.h"
#include "puzzle/rules/BoardContext.h"

// Takes a ball from the shooter into its cell, and lets the bubbles there feel it.
class BallFlight {
public:
    explicit BallFlight(BoardContext& board) : board(board) {}

    // Fires the ball as `board.shot` says, and ends when it lies in its cell. A firecracker never gets one:
    // only its rocket flies.
    Routine CoShoot(Lease<Bubble> ball);
    // Nudges the bubbles around the ball that has just landed.
    void BounceBubbles(const Bubble& ball) const;

private:
    Routine CoFly(Lease<Bubble> ball);
    void LaunchRocket(Bubble& ball);
    bool IsFixed(const Bubble& bubble) const;

    BoardContext& board;
    ShotPath path;
};
