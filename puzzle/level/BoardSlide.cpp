/*
 * Works out the board's resting height from its lowest line and slides it there, in a time that
 * grows with the distance. The start of a level and later moves share one routine, which differs
 * only in the callbacks it raises at the end.
 */
#include "puzzle/level/BoardSlide.h"

#include "board/grid/BubbleGrid.h"
#include "puzzle/PuzzleCtrl.h"
#include "puzzle/shooter/TouchAim.h"

namespace {

constexpr float kSpeed = 10;
constexpr float kStartLines = 15;
// On a board that is taller than the screen, the lowest line stands this many lines below the top one's
// place.
constexpr float kLowestLinePlace = 9.5f;
constexpr float kLongSlide = 1;

}  // namespace

void BoardSlide::SlideIn() {
    puzzle.stage.grid->Owner().SetLocalPosition({0, -kStartLines * Coordinate::sizeY, 0});
    puzzle.StartRoutine(CoBoardPosition(true));
}

RoutineId BoardSlide::BoardPosition() {
    return puzzle.StartRoutine(CoBoardPosition(false));
}

Routine BoardSlide::CoBoardPosition(bool isStart) {
    Object& board = puzzle.stage.grid->Owner();
    const int lowest = puzzle.Grid().GetHighY();
    // For a lowest line of 20 on a tall board, this gives 10.5 lines.
    const float height =
        lowest > BubbleGrid::kLinesAboveLowest ? (lowest - kLowestLinePlace) * Coordinate::sizeY : 0;
    const float duration = std::abs(height - board.LocalPosition().y) / kSpeed;

    aim.NoteBoardChange();
    // An older slide would fight the new one over the height.
    Stop();
    // A board already in place needs no tween, but the callbacks below are still raised.
    if (duration > 0) motion = Tween::LocalMoveY(board, height, duration);
    if (duration > kLongSlide) co_await Seconds(duration - PuzzleCtrl::kSettleTime);

    if (isStart) puzzle.onPuzzleReady();
    puzzle.onItemReset();
}
