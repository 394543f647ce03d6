#pragma once

#include <deque>

#include "puzzle/rules/BubbleEffects.h"
#include "puzzle/rules/CellMap.h"

// Works out all that one landed ball sets off. The bubbles that it reaches wait in a queue, the earliest
// effect first, and each special that comes up adds its area to it. All is decided in one call; the player
// sees it unfold because every animation waits for its bubble's delay.
class EffectChain {
public:
    struct Outcome {
        // False when the ball only stuck, or burst.
        bool didHit = false;
        bool didRemoveHoney = false;
    };

    static Outcome Resolve(BoardContext& board, Bubble& ball);

private:
    struct Note {
        int timesQueued = 0;
        bool isDone = false;
    };

    EffectChain(BoardContext& board, Bubble& ball);

    void Start();
    void TouchNeighbors(bool isMatchable);
    void Run();
    void Handle(Bubble& bubble);
    void DisturbNeighbors(const Bubble& bubble);
    void SetOff(Bubble& special);
    void Enqueue(Bubble& bubble, Bubble& hitter);
    void SortingByEffectTime();
    std::vector<Bubble*> AreaOf(Bubble& source, float offsetTime);
    void GiveUp(std::string_view error);

    BoardContext& board;
    Bubble& ball;
    BubbleEffects effects;
    std::deque<Bubble*> queue;
    CellMap<Note> notes;
    Bubble* current = nullptr;
};
