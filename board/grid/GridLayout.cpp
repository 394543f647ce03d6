/*
 * Converts between cells and positions in the board's frame; both directions must apply the same
 * half-cell shift to odd lines.
 */
#include "board/grid/GridLayout.h"

#include <cmath>

namespace {

// An exact half goes to the even neighbour.
int Nearest(float value) {
    return static_cast<int>(std::rint(value));
}

}  // namespace

Vec3 GridLayout::PuzzleToWorld(Brindle::Point cell) const {
    float x = sizeX * ((static_cast<float>(cell.x) - static_cast<float>(width) * 0.5f) + 0.5f);
    if (cell.y & 1) x += sizeX * 0.5f;
    return {x, -(sizeY * static_cast<float>(cell.y)), 0.0f};
}

Brindle::Point GridLayout::WorldToPuzzle(Vec3 position) const {
    const int line = -Nearest(position.y / sizeY);
    const float x = line & 1 ? position.x - sizeX * 0.5f : position.x;
    return {Nearest(x / sizeX + static_cast<float>(width) * 0.5f - 0.5f), line};
}
