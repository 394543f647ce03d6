#pragma once

#include "engine/motion/Routine.h"

class Bubble;
struct PuzzleParts;

// The two ways in which a level ends. When it is cleared, all that is left falls, and each unused move flies
// up as a ball that scores.
class LevelEnding {
public:
    explicit LevelEnding(PuzzleParts& parts) : parts(parts) {}

    void ExecuteBonusTime();
    // Does nothing if the player has been given moves or time since the level seemed lost.
    void ExecuteFail();

private:
    Routine CoClearAnimation();
    RoutineId LaunchBonusBall(int clearIndex);
    Bubble& TakeBonusBall();

    PuzzleParts& parts;
};
