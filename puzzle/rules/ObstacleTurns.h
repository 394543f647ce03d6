#pragma once

#include <vector>

#include "puzzle/rules/BoardContext.h"

// What the obstacles do by themselves once a turn, whether or not the shot popped anything.
class ObstacleTurns {
public:
    explicit ObstacleTurns(BoardContext& board) : board(board) {}

    // Moves the ring around each spinner on by one place. Answers whether there was any spinner, in which
    // case other bubbles may have come loose.
    bool DoSpinner();
    void ChangeShiningBubble();
    void ChangeLockBubble();
    void ChangeRotationFirecracker();
    void ChangeShurikenBubble();
    // Each white hole sends out a new bubble. Answers whether they had to start a new line.
    bool WorkWhitehole();
    // Each of the second kind warns in one turn and sprays space dust in the next.
    void WorkWhitehole2();
    // Spreads one honey to a bubble beside it.
    void PropagateHoney();

    // Something that these turns started is still moving or changing.
    bool IsBusy() const;

private:
    void Turn(Bubble& spinner, float delay);
    void Emit(Bubble& hole, Brindle::Point cell);
    void Spray(const Bubble& hole, std::vector<Bubble*>& candidates);
    std::vector<Bubble*> HoneyTargets(const Bubble& honey) const;
    Bubble& TakeFlyer(const Bubble& source);
    void PlaceOver(Bubble& piece, const Bubble& source, float scale);
    void Start(Routine routine);

    BoardContext& board;
    std::vector<RoutineId> running;
};
