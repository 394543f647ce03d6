#pragma once

#include "puzzle/aim/BallFlight.h"
#include "puzzle/aim/ShotTracer.h"
#include "puzzle/rules/Drops.h"
#include "puzzle/rules/EffectChain.h"
#include "puzzle/rules/ObstacleTurns.h"

// The rules of a shot on one board, from its path to the obstacles' answer. A level and the tutorial's demo
// board each own one and decide when its steps are taken.
struct BoardPlay {
    explicit BoardPlay(BoardContext context);
    BoardPlay(const BoardPlay&) = delete;
    BoardPlay& operator=(const BoardPlay&) = delete;

    // Resolves all that the landed ball sets off.
    EffectChain::Outcome Match(Bubble& ball);
    // Every animation of the turn's pops has ended.
    bool IsAllBubbleStable() const;
    // Gives back every piece and effect that is not resting in a cell. Stop the runner's routines as well.
    void ClearLoosePieces();

    BoardContext board;
    ShotTracer tracer{board};
    BallFlight flight{board};
    Drops drops{board};
    ObstacleTurns obstacles{board};
};

// Gives back every pooled child of that object.
void AbandonChildren(const Object& parent);
