/*
 * Keeps the shooter's current and next ball filled, placed and shown as moves come and go. Each
 * movement goes through `BeginChange`, which first ends the one before, then holds input through
 * `ballChangeState` and, after `kChangeTime`, lets `Settle` put both balls exactly in their slots.
 * Colours come from `BallColors`, visibility from the number of moves left and from `isAside`.
 */
#include "puzzle/shooter/ShooterBalls.h"

#include <utility>

#include "board/grid/BubbleGrid.h"
#include "framework/pool/BRPool.h"
#include "puzzle/PuzzleCtrl.h"
#include "puzzle/rules/BoardPlay.h"

namespace {

constexpr float kCurrentScale = Coordinate::sizeX;
constexpr float kNextShare = 0.8f;
constexpr float kNextScale = kCurrentScale * kNextShare;
constexpr float kChangeTime = 0.3f;
constexpr float kNewBallGrowTime = 0.15f;
// Two balls that change places pass each other on either side of the straight way.
constexpr float kArc = 0.2f;

}  // namespace

// `colors` keeps references to the grid and the level's condition, so both must stay in place as
// long as this object lives.
ShooterBalls::ShooterBalls(PuzzleCtrl& puzzle)
    : puzzle(puzzle), colors(puzzle.Grid(), puzzle.currentLevel.boardCondition) {}

Bubble& ShooterBalls::TakeBall(const BubbleData& data) const {
    Bubble& ball = Bubble::Take(*puzzle.stage.shooterBoard);
    ball.Owner().SetName("shooter");
    ball.SetData(data);
    Place(&ball, *puzzle.stage.currentPosition, kCurrentScale);
    return ball;
}

void ShooterBalls::Reset() {
    AbandonChildren(*puzzle.stage.shooterBoard);
    colors.Reset();
    isAside = isAwaitingItems = false;
    Settle();
}

void ShooterBalls::Load() {
    const BallColors::Choice choice = colors.ForTurn();
    shooter = TakeBall({.c = colors.Draw(choice, std::nullopt)});
    // Both balls draw from the same choice; this call passes on the first one's colour, so the
    // required colour is not forced on both.
    CreateNextShooter(choice);
    Settle();
    CheckRemainShooter();
}

void ShooterBalls::Reload() {
    // Must come before the slides, because its `Settle` kills running tweens and puts the balls
    // back in their slots.
    BeginChange();
    shooter = std::exchange(nextShooter, nullptr);
    Slide(*shooter, *puzzle.stage.currentPosition, kArc, kCurrentScale);
    CreateNextShooter(colors.ForTurn());
    CheckRemainShooter();
}

void ShooterBalls::Swap() {
    BeginChange();
    std::swap(shooter, nextShooter);
    Slide(*shooter, *puzzle.stage.currentPosition, kArc, kCurrentScale);
    Slide(*nextShooter, *puzzle.stage.nextPosition, -kArc, kNextScale);
}

Bubble* ShooterBalls::Release() {
    return std::exchange(shooter ? shooter : nextShooter, nullptr);
}

void ShooterBalls::OnMovesAdded(int movesBefore) {
    // Going from 1 move to 6 brings the next ball into view, with a fresh colour; from 2 to 7 it
    // was in view already and stays.
    if (shooter && movesBefore < 2 && puzzle.remainCount >= 2) CreateNextShooter(colors.ForAddedMoves());
    ShowByMoves();
}

void ShooterBalls::CheckRemainShooter() {
    for (Bubble* ball : {shooter.Get(), nextShooter.Get()}) {
        if (!ball) continue;
        if (const auto color = colors.DrawReplacement(ball->bubbleInfo.c)) ball->SetData({.c = *color});
    }
}

void ShooterBalls::StepAside(std::function<void()> done) {
    BeginChange(std::move(done));
    // Set only after `BeginChange`, whose `Settle` would otherwise hide the balls before they can
    // shrink.
    isAside = true;
    for (Bubble* ball : {Current(), Next()})
        if (ball) puzzle.StartRoutine(ball->CoDisappearBubble({}));
}

void ShooterBalls::ComeBack() {
    isAside = false;
    BeginChange();
    if (shooter) puzzle.StartRoutine(shooter->CoAppearBubble({}));
    if (nextShooter) puzzle.StartRoutine(nextShooter->CoAppearBubble({}, kNextShare));
    CheckRemainShooter();
}

void ShooterBalls::SetAwaitingItems(bool value) {
    isAwaitingItems = value;
    UpdateChangeState();
}

void ShooterBalls::Settle() {
    // Also discards the `done` of an unfinished change, so a booster withdrawn while the balls
    // still shrink never lends its move.
    change.Stop();
    isChanging = false;
    Place(shooter, *puzzle.stage.currentPosition, kCurrentScale);
    Place(nextShooter, *puzzle.stage.nextPosition, kNextScale);
    ShowByMoves();
    UpdateChangeState();
}

void ShooterBalls::CreateNextShooter(const BallColors::Choice& choice) {
    Brindle::BRPool::Abandon(nextShooter.Get());
    nextShooter = TakeBall({.c = colors.Draw(choice, shooter->bubbleInfo.c)});
    Place(nextShooter, *puzzle.stage.nextPosition, 0);
    Tween::Scale(nextShooter->Owner(), kNextScale, kNewBallGrowTime);
    ShowByMoves();
}

void ShooterBalls::Slide(Bubble& ball, const Object& slot, float arc, float scale) const {
    const Vec3 end = PlaceOf(slot);
    // The path bends through a point beside the midpoint. From (0, 0) to (2, 0) it passes (1.2,
    // 0.2) with an arc of 0.2, and (0.8, -0.2) with -0.2.
    const Vec3 middle = (ball.Owner().LocalPosition() + end) / 2.0f + Vec3(arc, arc, 0);
    Tween::LocalPath(ball.Owner(), {middle, end}, kChangeTime, false);
    Tween::Scale(ball.Owner(), scale, kChangeTime);
}

void ShooterBalls::Place(Bubble* ball, const Object& slot, float scale) const {
    if (!ball) return;
    // A tween left running would overwrite the position and scale set here.
    Tween::KillAll(ball->Owner());
    ball->Owner().SetLocalPosition(PlaceOf(slot));
    ball->Owner().SetScale(scale);
}

Vec3 ShooterBalls::PlaceOf(const Object& slot) const {
    return slot.LocalPosition() - puzzle.stage.shooterBoard->LocalPosition();
}

void ShooterBalls::ShowByMoves() const {
    if (shooter) shooter->Owner().SetActive(!isAside && puzzle.remainCount > 0);
    // The next ball needs a second move: with 1 left only the current one shows, with 0 neither.
    if (nextShooter) nextShooter->Owner().SetActive(!isAside && puzzle.remainCount > 1);
}

void ShooterBalls::BeginChange(std::function<void()> done) {
    Settle();
    isChanging = true;
    UpdateChangeState();
    change = puzzle.Invoke(kChangeTime, [this, done = std::move(done)] {
        Settle();
        if (done) done();
    });
}

void ShooterBalls::UpdateChangeState() {
    // Either reason alone holds input, so a change that ends while items are still awaited does
    // not free it.
    puzzle.ballChangeState = isChanging || isAwaitingItems ? BallChangeState::Change : BallChangeState::None;
}
