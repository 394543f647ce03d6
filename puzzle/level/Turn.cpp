/*
 * Takes a shot through three steps. The first hands the ball to a flight routine, which ends by
 * setting Park; the second pays the move and starts the phases; the third is called by the MATCH
 * phase, resolves the hit and reopens the shooter. The ball is held in moveShooter from the first
 * step to the third, and its presence marks the shot as under way.
 */
#include "puzzle/level/Turn.h"

#include "data/AppState.h"
#include "engine/core/Log.h"
#include "framework/pool/BRPool.h"
#include "puzzle/PuzzleParts.h"

namespace {

void ReportMissingBall(const PuzzleCtrl& puzzle) {
    // Indexed by the value of the state, so the names must keep the order of GAMESTATE.
    constexpr const char* kStateNames[] = {"PENDING", "PLAY", "PAUSE", "FINAL", "BONUS", "OVER"};
    AppState::ReportBug("CoShoot", "moveShooter is null",
                        {{"Level", std::to_string(puzzle.currentLevel.levelNumber)},
                         {"Move", std::to_string(puzzle.remainCount)},
                         {"State", kStateNames[static_cast<int>(puzzle.state)]}});
}

}  // namespace

void Turn::Shoot() {
    PuzzleCtrl& puzzle = parts.puzzle;
    puzzle.shooterState = ShooterState::None;
    moveShooter = parts.booster.Out() ? &parts.booster.Release() : parts.balls.Release();
    parts.ledger.Book(parts.booster.Out());

    BoardContext::Shot& shot = parts.play.board.shot;
    shot.origin = puzzle.stage.currentPosition->Position();
    shot.rocketDelay = puzzle.stage.firecrackerDestTime;
    flight = puzzle.StartRoutine(CoShoot());
}

Routine Turn::CoShoot() {
    if (!moveShooter) {
        ReportMissingBall(parts.puzzle);
        co_return;
    }
    co_await parts.play.flight.CoShoot(moveShooter);
    parts.puzzle.shooterState = ShooterState::Park;
}

void Turn::Park() {
    PuzzleCtrl& puzzle = parts.puzzle;
    puzzle.shooterState = ShooterState::None;
    // A booster shot uses up a remaining move like any other, but is not added to the moves made.
    if (!parts.booster.Out()) ++puzzle.moveCount;
    parts.moves.Change(-1);

    // Both belong to a single turn: the phases raise the combo only if popScore is above 0, and
    // they wait for as long as matchBubbles holds a bubble.
    puzzle.scoreInfo.popScore = 0;
    puzzle.scoreInfo.matchBubbles.clear();
    parts.aim.NoteBoardChange();
    if (moveShooter) parts.play.flight.BounceBubbles(*moveShooter);
    parts.phases.StartTurn();
}

void Turn::Match() {
    didRemoveHoney = false;
    // The lease is emptied before the match, so a later recall cannot give back a ball that the
    // rules have already dealt with.
    if (Bubble* ball = std::exchange(moveShooter, nullptr))
        didRemoveHoney = parts.play.Match(*ball).didRemoveHoney;
    else
        Log::Error("moveShooter == null@@@@@@@@@@@@@@@@@@");
    parts.rewards.HandOut();

    parts.play.drops.FindUnlinkBubbles(false);
    // A board without bubbles leaves the shooter shut, as there is nothing more to shoot at.
    if (parts.puzzle.Grid().HasBubble()) parts.puzzle.shooterState = ShooterState::Stay;
    MoveObstacles();

    if (parts.booster.Out())
        parts.booster.Withdraw(false);
    else
        parts.balls.Reload();
    parts.ledger.ShowItemTutorial();
}

void Turn::Recall() {
    // The flight has to end before its ball goes back to the pool, or it would go on moving it and
    // then set Park.
    flight.Stop();
    Brindle::BRPool::Abandon(moveShooter.Get());
    parts.puzzle.shooterState = ShooterState::None;
}

bool Turn::IsUnderWay() const {
    return parts.puzzle.shooterState == ShooterState::Move || moveShooter;
}

void Turn::MoveObstacles() {
    ObstacleTurns& obstacles = parts.play.obstacles;
    // A turned spinner can cut bubbles off from the rest, so they are searched for once more.
    if (obstacles.DoSpinner()) parts.play.drops.FindUnlinkBubbles(true);
    obstacles.ChangeShiningBubble();
    obstacles.ChangeLockBubble();
    obstacles.ChangeRotationFirecracker();
    if (obstacles.WorkWhitehole()) parts.slide.BoardPosition();
    obstacles.WorkWhitehole2();
}
