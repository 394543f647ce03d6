#pragma once

#include "board/bubble/Bubble.h"

struct PuzzleParts;

// One shot of a level, from the request to the moment when the player has the next ball.
class Turn {
public:
    explicit Turn(PuzzleParts& parts) : parts(parts) {}

    // Sends the aimed ball on its way.
    void Shoot();
    // The ball has landed: takes the move and starts the turn's phases.
    void Park();
    // Resolves the shot, lets the obstacles answer and gives input back.
    void Match();
    // Calls off a shot that has not been matched yet, and takes no more.
    void Recall();

    // A shot has been asked for, and its phases have not begun.
    bool IsUnderWay() const;
    bool DidRemoveHoney() const { return didRemoveHoney; }

private:
    Routine CoShoot();
    void MoveObstacles();

    PuzzleParts& parts;
    Lease<Bubble> moveShooter;
    RoutineId flight;
    bool didRemoveHoney = false;
};
