#pragma once

#include <vector>

#include "puzzle/rules/BoardContext.h"

// The bubbles that nothing holds any more. They are found as soon as a shot is resolved, hang in their cells
// while its pops play, and then fall.
class Drops {
public:
    explicit Drops(BoardContext& board) : board(board) {}

    // Chooses what is to fall, anew. With `isSkipDropState` those chosen before stay chosen; without it they
    // are saved if the board holds them again.
    void FindUnlinkBubbles(bool isSkipDropState);
    // Before a new shot is resolved: those that still hang in their cells take part in it.
    void ForgetHanging();
    // Chooses everything that is left.
    void FindAllBubbles();
    int WaitingCount() const { return static_cast<int>(dropBubbles.size()); }
    // Lets the chosen ones go, and answers the seconds until the last has come down.
    float Drop();
    // Gives back all that wait or fall.
    void Reset();

private:
    void Choose(const BubbleGrid::Bubbles& bubbles);
    float LetFall(Bubble& bubble, float delay);
    void CollectCoin(Bubble& coin);

    BoardContext& board;
    std::vector<Lease<Bubble>> dropBubbles;
    std::vector<Lease<Bubble>> falling;
};
