#include "puzzle/level/TurnPhases.h"

#include "puzzle/PuzzleParts.h"

using enum PUMP_STATE;

namespace {

// Loose bubbles wait for the turn's pops, but no longer than this.
constexpr float kLongestHang = 1;
constexpr int kHoneyCalls = 3;

}  // namespace

void TurnPhases::Restart() {
    pumping.Stop();
    Enter(IDLE);
    pumping = parts.puzzle.StartRoutine(CoPump());
}

void TurnPhases::DecideAgain() {
    if (pump == IDLE) Enter(GetNextPhaseOfEnd());
}

Routine TurnPhases::CoPump() {
    while (parts.puzzle.state != GAMESTATE::OVER) {
        co_await NextFrame{};
        if (pump == IDLE || parts.puzzle.state != GAMESTATE::PLAY) continue;
        ++calls;
        time += World::DeltaTime();
        if (const PUMP_STATE next = Next(); next != pump) Enter(next);
    }
}

void TurnPhases::Enter(PUMP_STATE phase) {
    pump = phase;
    calls = 0;
    time = 0;
}

PUMP_STATE TurnPhases::Next() {
    switch (pump) {
        case MATCH: return MatchPump();
        case HONEY: return HoneyPump();
        case SPIKE: return SpikePump();
        case END: return EndPump();
        case CLEAR: parts.ending.ExecuteBonusTime(); break;
        case FAIL: parts.ending.ExecuteFail(); break;
        default: break;
    }
    return IDLE;
}

PUMP_STATE TurnPhases::MatchPump() {
    Drops& drops = parts.play.drops;
    if (calls == 1) {
        parts.turn.Match();
        dropCount = drops.WaitingCount();
        return MATCH;
    }
    if (!parts.play.IsAllBubbleStable()) {
        if (time > kLongestHang) drops.Drop();
        return MATCH;
    }

    ScoreInfo& score = parts.puzzle.scoreInfo;
    score.popCombo = score.popScore > 0 ? score.popCombo + 1 : 1;
    parts.puzzle.onPraise(dropCount);
    drops.Drop();
    return HONEY;
}

PUMP_STATE TurnPhases::HoneyPump() {
    if (calls == 1 && !parts.turn.DidRemoveHoney()) parts.play.obstacles.PropagateHoney();
    return calls < kHoneyCalls ? HONEY : SPIKE;
}

PUMP_STATE TurnPhases::SpikePump() {
    parts.play.obstacles.ChangeShurikenBubble();
    return END;
}

PUMP_STATE TurnPhases::EndPump() {
    if (calls == 1) slide = parts.slide.BoardPosition();
    return calls == 1 || slide.IsRunning() ? END : GetNextPhaseOfEnd();
}

// A turn's end never fails the level: this turn's honey may still be on its way to the last colour, and
// against the clock a ball shot in time may still be in the air. The per-frame step fails it once all of that
// has come to rest.
PUMP_STATE TurnPhases::GetNextPhaseOfEnd() const {
    return parts.puzzle.IsClear() ? CLEAR : IDLE;
}
