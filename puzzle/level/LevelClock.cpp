/*
 * Takes the frame time off the level's timer in one routine, which each start replaces.
 */
#include "puzzle/level/LevelClock.h"

#include "puzzle/PuzzleCtrl.h"

void LevelClock::Start() {
    Stop();
    countdown = puzzle.StartRoutine(CoStartTimer());
}

Routine LevelClock::CoStartTimer() {
    do {
        // Looked at before the wait, so a frame that began under the curtain costs no time.
        const bool isRunning = !puzzle.stage.playCurtain->IsActiveSelf();
        co_await NextFrame{};
        if (!isRunning) continue;
        puzzle.timer = std::max(0.0f, puzzle.timer - World::DeltaTime());
        puzzle.onTimer(puzzle.timer);
    } while (puzzle.timer > 0);
}
