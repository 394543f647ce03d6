/*
 * Sets half the view's height from the background's width: 9 units on 1080x1920 give 8.
 */
#include "framework/screen/AspectCamera.h"

#include "engine/World.h"

namespace Brindle {

void AspectCamera::Awake() {
    const Vec2 screen = World::GetScreen().size;
    cam->orthographicSize = bg->WorldBounds().Size().x / screen.x * screen.y / 2;
}

}  // namespace Brindle
