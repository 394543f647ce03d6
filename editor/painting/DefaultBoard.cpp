/*
 * Draws one sprite quad in a single colour for each listed cell, and nothing at all when the
 * sprite is not found.
 */
#include "editor/painting/DefaultBoard.h"

#include "board/grid/Coordinate.h"
#include "engine/core/Resources.h"
#include "engine/draw/Painter.h"

void DefaultBoard::Draw(Painter& painter) {
    constexpr float kDiscSize = 0.94f;
    const Sprite* disc = Resources::FindSprite("circle");
    if (!disc) return;
    for (const Brindle::Point cell : cells)
        painter.Quad(Rect::Around(Coordinate::PuzzleToWorld(cell), Vec2(kDiscSize)), disc->region, color);
}
