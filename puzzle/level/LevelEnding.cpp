/*
 * Closes a level. A loss only sets the state and reports the score, while a win first shuts down
 * everything that belongs to shooting and then leaves the rest to one routine. That routine drops
 * the board, launches the bonus balls and waits for the outstanding reports, so that the falls'
 * points are in the score before the host is given it.
 */
#include "puzzle/level/LevelEnding.h"

#include "engine/core/Random.h"
#include "framework/pool/BRPool.h"
#include "puzzle/PuzzleParts.h"

namespace {

constexpr float kPauseAfterFalls = 0.1f;
constexpr float kBonusInterval = 0.08f;
constexpr float kPauseAfterBonus = 1;
// Where moves were not counted.
constexpr int kFixedBonusCount = 10;

}  // namespace

void LevelEnding::ExecuteBonusTime() {
    PuzzleCtrl& puzzle = parts.puzzle;
    // Set before the rest, because the turn phases advance only in PLAY and falls stop charging
    // the firecracker in FINAL.
    puzzle.state = GAMESTATE::FINAL;
    if (puzzle.isTimeAttack) parts.clock.Stop();
    parts.aim.Hide();
    parts.turn.Recall();
    if (parts.booster.Out()) parts.booster.Withdraw(true);
    parts.balls.Settle();
    parts.charge.Spend();
    puzzle.stage.ballChangeImage->SetActive(false);
    puzzle.StartRoutine(CoClearAnimation());
}

void LevelEnding::ExecuteFail() {
    PuzzleCtrl& puzzle = parts.puzzle;
    parts.aim.Hide();
    if (!puzzle.IsFailLevel()) return;
    puzzle.state = GAMESTATE::OVER;
    puzzle.onPuzzleFail(puzzle.scoreInfo);
}

Routine LevelEnding::CoClearAnimation() {
    PuzzleCtrl& puzzle = parts.puzzle;
    parts.play.drops.FindAllBubbles();
    puzzle.onClearAnimation();
    co_await Seconds(kPauseAfterFalls + parts.play.drops.Drop());

    if (puzzle.isUnlimitedMoves || puzzle.isTimeAttack) puzzle.remainCount = kFixedBonusCount;
    const int count = puzzle.remainCount;
    // With 3 moves left the host hears 2, 1 and 0. The balls start 0.08 seconds apart, and only
    // the last one's flight is waited for. With no moves left the loop does nothing.
    for (int clearIndex = 1; clearIndex <= count; ++clearIndex) {
        puzzle.onClearRemainCount(count - clearIndex);
        const RoutineId ball = LaunchBonusBall(clearIndex);
        if (clearIndex == count) co_await ball;
        co_await Seconds(kBonusInterval);
    }
    co_await Seconds(kPauseAfterBonus);
    // The last shot's own falls may still be on their way when no move is left to fly up.
    co_await Until([this] { return !parts.play.board.reports.IsAnyDue(); });

    parts.clock.Stop();
    puzzle.onPuzzleClear(puzzle.scoreInfo);
}

RoutineId LevelEnding::LaunchBonusBall(int clearIndex) {
    return parts.puzzle.StartRoutine(
        TakeBonusBall().CoClearAnimation(clearIndex, [this](Bubble& ball, int points) {
            parts.score.Add(points);
            Brindle::BRPool::Abandon(ball);
        }));
}

Bubble& LevelEnding::TakeBonusBall() {
    Bubble* ball = parts.balls.Release();
    // The shooter may have no ball to release, so one in a random colour of the palette takes its
    // place.
    if (!ball) ball = &parts.balls.TakeBall({.c = Random::Game().Pick(parts.play.board.palette)});
    ball->Owner().SetName("clearbubble");
    ball->Owner().SetScale(Coordinate::sizeX);
    ball->Owner().SetActive(true);
    return *ball;
}
