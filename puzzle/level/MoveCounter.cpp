/*
 * Changes the move count in the puzzle and reports it, either at once or after a short delay for
 * plus and minus bubbles. Paid moves are kept apart as owed until the shooter is in Stay, so
 * whoever makes it idle has to call for the grant.
 */
#include "puzzle/level/MoveCounter.h"

#include <algorithm>
#include <utility>

#include "engine/util/SaturatedSum.h"
#include "puzzle/PuzzleCtrl.h"
#include "puzzle/shooter/ShooterBalls.h"

namespace {

constexpr float kSignDelay = 0.3f;

// Stops at zero: 1 move left and a change of -2 give 0.
int Sum(int count, int change) {
    return std::max(SaturatedSum(count, change), 0);
}

}  // namespace

void MoveCounter::Change(int change) {
    puzzle.remainCount = Sum(puzzle.remainCount, change);
    Report();
}

void MoveCounter::ChangeBySigns(int change) {
    if (change == 0) return;
    puzzle.remainCount = Sum(puzzle.remainCount, change);
    puzzle.StartRoutine(CoAnimateRemainCount(change));
}

void MoveCounter::Add(int count) {
    owedMoves = Sum(owedMoves, count);
    GrantOwed();
}

void MoveCounter::GrantOwed() {
    if (owedMoves == 0 || puzzle.shooterState != ShooterState::Stay) return;
    const int before = puzzle.remainCount;
    // The debt is cleared before the host hears of the change, so a callback that leads back here
    // cannot grant it twice.
    Change(std::exchange(owedMoves, 0));
    balls.OnMovesAdded(before);
}

bool MoveCounter::HasMovesLeft() const {
    return puzzle.remainCount > 0 || owedMoves > 0;
}

void MoveCounter::Report() const {
    puzzle.onRemainCount(puzzle.remainCount);
    puzzle.onMoveLeft(puzzle.remainCount);
}

Routine MoveCounter::CoAnimateRemainCount(int changeCount) {
    co_await Seconds(kSignDelay);
    puzzle.onRemainPlusMinusEffect(changeCount);
    Report();
    balls.CheckRemainShooter();
}
