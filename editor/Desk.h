#pragma once

#include "engine/World.h"

// How the editor's window is divided: the palette on the left, the inspector on the right, and the board
// between them. Lengths are in points, which grow with the window; positions run from the top left.
namespace Desk {

constexpr Vec2 kLeastSize{1440, 900};
constexpr float kPaletteWidth = 340;
constexpr float kInspectorWidth = 440;
// The corner above the palette in which the chosen bubble shows.
constexpr float kPreviewHeight = 84;

inline float PixelsPerPoint() {
    const Vec2 ratio = World::GetScreen().size / kLeastSize;
    return std::min(ratio.x, ratio.y);
}

inline Vec2 Size() {
    return World::GetScreen().size / PixelsPerPoint();
}

inline Vec2 FromScreen(Vec2 pixel) {
    return Vec2(pixel.x, World::GetScreen().size.y - pixel.y) / PixelsPerPoint();
}

inline Vec2 ToScreen(Vec2 point) {
    return Vec2(point.x, Size().y - point.y) * PixelsPerPoint();
}

}  // namespace Desk
