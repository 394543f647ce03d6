/*
 * Puts a booster's ball in place of the two plain ones, lends the move that it will cost, and
 * undoes both on cancelling. `Arm` has the plain balls step aside and lends the move once they
 * have gone. After that, either `Release` hands the ball over or `Withdraw` brings the plain ones
 * back.
 */
#include "puzzle/shooter/BoosterBall.h"

#include <utility>

#include "framework/pool/BRPool.h"
#include "puzzle/PuzzleCtrl.h"
#include "puzzle/level/MoveCounter.h"
#include "puzzle/shooter/Boosters.h"
#include "puzzle/shooter/ShooterBalls.h"
#include "puzzle/stage/StageButton.h"

using Brindle::BRPool;

namespace {

// In front of the ball that shrinks away.
constexpr Vec3 kInFront{0, 0, -1};

}  // namespace

void BoosterBall::Reset() {
    BRPool::Abandon(itemShooter.Get());
    // Cleared before `ShowControls`, which reads it to decide whether the item form is shown.
    booster = nullptr;
    hasLentMove = false;
    ShowControls(false);
}

// With no move left the level is about to end, and there is no ball to stand in for.
void BoosterBall::Arm(BubbleType type, bool isActiveCancle) {
    const Booster* wanted = FindBooster(&Booster::ball, type);
    const bool isRunning = puzzle.state == GAMESTATE::PENDING || puzzle.state == GAMESTATE::PLAY;
    const bool isChanging = puzzle.ballChangeState == BallChangeState::Change && !puzzle.isTimeAttack;
    if (!wanted || !isRunning || isChanging || puzzle.shooterState != ShooterState::Stay) return;
    if (puzzle.remainCount <= 0) return;

    booster = wanted;
    BRPool::Abandon(itemShooter.Get());
    itemShooter = balls.TakeBall({.t = type});
    itemShooter->Owner().SetLocalPosition(itemShooter->Owner().LocalPosition() + kInFront);
    puzzle.StartRoutine(itemShooter->CoAppearBubble({}));
    balls.StepAside([this] { LendMove(); });
    ShowControls(isActiveCancle);
}

Bubble& BoosterBall::Release() {
    hasLentMove = false;
    ShowControls(false);
    return *std::exchange(itemShooter, nullptr);
}

void BoosterBall::Withdraw(bool isCancel) {
    // Worked out before `Reset` clears the flag.
    const bool takesMoveBack = isCancel && hasLentMove;
    Reset();
    // The count is corrected before the balls return, since they are shown by it: with one real
    // move the lent one makes two, and the next ball would appear.
    if (takesMoveBack) moves.Change(-1);
    balls.ComeBack();
}

void BoosterBall::LendMove() {
    // Arming another kind while one is out leads here again, and the flag keeps it to a single
    // move.
    if (!std::exchange(hasLentMove, true)) moves.Change(1);
}

void BoosterBall::ShowControls(bool canCancel) const {
    puzzle.stage.btnCancel->Owner().SetActive(canCancel);
    puzzle.stage.ballChangeImage->SetActive(!canCancel);
    if (puzzle.itemForm) puzzle.itemForm->SetActive(!booster && !puzzle.isTimeAttack);
}
