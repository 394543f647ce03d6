#pragma once

#include <string_view>

class Camera;
class Canvas;
class Object;
class SpriteRenderer;

// What every page stands on.
namespace PageParts {

// In world units: the board with a sliver of margin. Every page shows at least this much from side to side.
constexpr float kPageWidth = 11.4f;
constexpr float kLeastCameraSize = 10;

// A camera sized for the screen.
Camera& AddCamera(Object& page);
// Covers the camera's view behind everything else, and moves with it.
SpriteRenderer& AddBackdrop(Camera& camera, std::string_view sprite);
// How far above the screen's edge a bottom bar sits: clear of the cutout and, unless the player is free of
// ads, of the banner.
float BottomInset(const Canvas& canvas);

}  // namespace PageParts
