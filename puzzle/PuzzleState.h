#pragma once

#include <limits>

#include "data/levels/LevelData.h"
#include "puzzle/ScoreInfo.h"
#include "puzzle/ShooterState.h"

// `FINAL` covers the clear animation and what follows it; `OVER` is a level that was lost.
enum class GAMESTATE { PENDING, PLAY, PAUSE, FINAL, BONUS, OVER };

// `Change` while the shooter's balls move or a collected item flies to them; input waits for `None`.
enum class BallChangeState { None, Change };

// What the host decides about a level. It sets these before `InitInfo`, which leaves them alone.
struct PuzzleSettings {
    LevelData currentLevel;
    bool isTreasureHunt = false;
    int treasureHuntLevelIndex = 0;
    bool isTimeAttack = false;
    int timeAttackIndex = 0;
    // Seconds left on the clock, which runs on from one level of a time-attack run to the next.
    float timer = 0;

    bool isUnlockBomb = false;
    bool isUnlockLineBurster = false;
    bool isUnlockRainbow = false;
    bool isUnlockFirecracker = false;
    bool isUnlockUnlimitedMoves = false;
};

// How the level stands; every level starts from these values. The host writes only `shooterState`, to hold
// input around its dialogs, and `tryCount`.
struct PuzzleState {
    // More moves than anybody will make.
    static constexpr int kEndlessMoves = std::numeric_limits<int>::max() - 1000;

    GAMESTATE state = GAMESTATE::PENDING;
    ShooterState shooterState = ShooterState::None;
    BallChangeState ballChangeState = BallChangeState::None;
    ScoreInfo scoreInfo;
    int remainCount = 0;  // Moves left.
    int moveCount = 0;    // Plain balls shot.
    int tryCount = 0;     // Continues taken.
    bool isUnlimitedMoves = false;
    // A free firecracker, earned by filling the gauge, is waiting.
    bool hasFirecrackerBubble = false;
};
