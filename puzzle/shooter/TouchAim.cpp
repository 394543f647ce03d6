/*
 * Follows the finger frame by frame: while it is held over the play area, the shot in the shared
 * board context is turned towards it and the guide is drawn; lifting it there sets the shooter
 * state to Move. The visible guide doubles as the sign that an aim is under way, so sliding out of
 * the area, which hides the guide, calls the shot off.
 */
#include "puzzle/shooter/TouchAim.h"

#include "engine/draw/Camera.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "puzzle/PuzzleCtrl.h"
#include "puzzle/QuestLink.h"
#include "puzzle/aim/ShotTracer.h"

namespace {

// Enough to show a bounce and where it leads, but not the end of a flat shot.
constexpr int kDotCount = 40;
// This long after the board has changed, the markers follow it even while the finger rests.
constexpr double kSettleTime = 0.7;

}  // namespace

TouchAim::TouchAim(PuzzleCtrl& puzzle, BoardContext& board)
    : puzzle(puzzle), board(board), guide(board, puzzle.Owner(), kDotCount) {}

void TouchAim::Reset() {
    board.shot = {};
    Hide();
}

void TouchAim::MouseTouch(Bubble& ball) {
    const Input& input = Input::Get();
    QuestLink* quests = World::Service<QuestLink>();
    if (quests && input.WasReleased()) quests->AnimateShowUI();

    if (!(input.IsHeld() || input.WasReleased()) || !IsOverPlayArea(input.Pointer())) {
        Hide();
    } else if (input.IsHeld()) {
        if (quests) quests->AnimateHideUI();
        AimAt(input.Pointer(), ball);
    } else if (guide.IsShowing()) {
        Hide();
        puzzle.shooterState = ShooterState::Move;
    }
}

void TouchAim::Hide() {
    guide.Hide();
    puzzle.stage.touchAreaBottomLine->SetActive(false);
}

void TouchAim::NoteBoardChange() {
    lastBoardChange = World::Time();
}

bool TouchAim::IsOverPlayArea(Vec2 screenPoint) const {
    const Collider* hit = Collider::RayCast(screenPoint);
    return hit && hit->tag == PuzzleStage::kTouchTag;
}

void TouchAim::AimAt(Vec2 screenPoint, Bubble& ball) {
    BoardContext::Shot& shot = board.shot;
    const Vec2 before = shot.direction;
    const Vec2 touch = puzzle.stage.ViewCamera().ScreenToWorldPoint(screenPoint);
    shot.origin = puzzle.stage.currentPosition->Position();
    // A touch that yields no aim direction keeps the previous one, so the aim holds still instead
    // of jumping.
    shot.direction = ShotTracer::AimDirection(touch, shot.origin).value_or(before);

    // With a resting finger and a board change at 10.0 s, the area is left as it was at 10.5 s
    // (0.5 is not above 0.7) and drawn anew at 10.8 s, then in each frame after that.
    if (!guide.IsShowing() || shot.direction != before || World::Time() - lastBoardChange > kSettleTime)
        guide.ShowGuideArea(ball);
    guide.ShowDots(ball);
    puzzle.stage.touchAreaBottomLine->SetActive(true);
}
