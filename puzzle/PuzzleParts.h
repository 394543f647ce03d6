#pragma once

#include "puzzle/PuzzleCtrl.h"
#include "puzzle/level/BoardSlide.h"
#include "puzzle/level/CollectionFlights.h"
#include "puzzle/level/FirecrackerCharge.h"
#include "puzzle/level/LevelClock.h"
#include "puzzle/level/LevelEnding.h"
#include "puzzle/level/MoveCounter.h"
#include "puzzle/level/ScoreKeeper.h"
#include "puzzle/level/Turn.h"
#include "puzzle/level/TurnPhases.h"
#include "puzzle/level/TurnRewards.h"
#include "puzzle/rules/BoardPlay.h"
#include "puzzle/shooter/BoosterBall.h"
#include "puzzle/shooter/ShooterBalls.h"
#include "puzzle/shooter/ShotLedger.h"
#include "puzzle/shooter/TouchAim.h"

// The collaborators behind `PuzzleCtrl`. Most have one job and know only those that they are given; the four
// that conduct a turn know them all. Every routine of theirs runs on the controller, so that ending a level
// ends them together.
struct PuzzleParts {
    explicit PuzzleParts(PuzzleCtrl& puzzle) : puzzle(puzzle) {}

    PuzzleCtrl& puzzle;

    Turn turn{*this};
    TurnPhases phases{*this};
    TurnRewards rewards{*this};
    LevelEnding ending{*this};

    BoardPlay play{{.runner = puzzle,
                    .grid = *puzzle.stage.grid,
                    .looseLayer = *puzzle.stage.looseLayer,
                    .dropPosition = *puzzle.stage.dropPosition,
                    .scoreInfo = puzzle.scoreInfo,
                    .listener = rewards}};
    TouchAim aim{puzzle, play.board};
    BoardSlide slide{puzzle, aim};
    ShooterBalls balls{puzzle};
    MoveCounter moves{puzzle, balls};
    BoosterBall booster{puzzle, balls, moves};
    FirecrackerCharge charge{puzzle};
    ShotLedger ledger{puzzle, charge};
    ScoreKeeper score{puzzle};
    LevelClock clock{puzzle};
    CollectionFlights flights{puzzle};
};
