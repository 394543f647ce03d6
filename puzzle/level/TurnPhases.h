#pragma once

#include "engine/motion/Routine.h"

struct PuzzleParts;

// `PLAY`, `WAIT` and `DROP` are never entered.
enum class PUMP_STATE { PLAY, IDLE, WAIT, DROP, MATCH, HONEY, SPIKE, END, CLEAR, FAIL };

// The phases that follow a landing: MATCH, HONEY, SPIKE and END, and then CLEAR or IDLE; FAIL comes from
// outside, once the turns have come to rest. Once a frame the current phase is asked for the next, and
// answers itself to wait. The player may shoot again while they run; that ball's landing starts them afresh.
class TurnPhases {
public:
    explicit TurnPhases(PuzzleParts& parts) : parts(parts) {}

    PUMP_STATE Pump() const { return pump; }
    // From IDLE, until the level is lost. Phases advance only while the level is in play.
    void Restart();
    void StartTurn() { Enter(PUMP_STATE::MATCH); }
    // Out of moves or time, once no turn is under way.
    void Fail() { Enter(PUMP_STATE::FAIL); }
    // The board has changed by itself. A turn that is under way will see that when it ends.
    void DecideAgain();

private:
    Routine CoPump();
    void Enter(PUMP_STATE phase);
    PUMP_STATE Next();
    PUMP_STATE MatchPump();
    PUMP_STATE HoneyPump();
    PUMP_STATE SpikePump();
    PUMP_STATE EndPump();
    PUMP_STATE GetNextPhaseOfEnd() const;

    PuzzleParts& parts;
    RoutineId pumping;
    PUMP_STATE pump = PUMP_STATE::IDLE;
    // How long the current phase has been asked, in calls and in seconds.
    int calls = 0;
    float time = 0;
    int dropCount = 0;
    RoutineId slide;
};
