#pragma once

#include "puzzle/aim/AimGuide.h"

class PuzzleCtrl;

// Turns the player's finger into the aim of the next shot, and its lifting into the request for it.
class TouchAim {
public:
    TouchAim(PuzzleCtrl& puzzle, BoardContext& board);

    // Straight up, with nothing shown.
    void Reset();
    // In every frame in which that ball can be aimed.
    void MouseTouch(Bubble& ball);
    void Hide();
    // A ball has landed or the board has begun to slide.
    void NoteBoardChange();

private:
    bool IsOverPlayArea(Vec2 screenPoint) const;
    void AimAt(Vec2 screenPoint, Bubble& ball);

    PuzzleCtrl& puzzle;
    BoardContext& board;
    AimGuide guide;
    double lastBoardChange = 0;
};
