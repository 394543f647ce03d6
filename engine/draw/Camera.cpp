/*
 * Keeps the enabled cameras in the order they were enabled and converts between world and screen
 * through the camera's position and size.
 */
#include "engine/draw/Camera.h"

#include "engine/World.h"

namespace {

struct LiveCameras : std::vector<Camera*> {};

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = World::Local<LiveCameras>();
    return cameras.empty() ? nullptr : cameras.back();
}

float Camera::Aspect() const {
    return World::GetScreen().Aspect();
}

Rect Camera::View() const {
    return Rect::Around(Owner().Position(), Vec2(Aspect(), 1) * (2 * orthographicSize));
}

Affine Camera::WorldToScreen() const {
    const Vec2 screen = World::GetScreen().size;
    // A screen 1000 pixels high with size 10 gives 50 pixels to the unit; the offset below then
    // puts the camera's position mid-screen.
    const float scale = screen.y / (2 * orthographicSize);
    return {{scale, 0}, {0, scale}, screen * 0.5f - Vec2(Owner().Position()) * scale};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screenPoint) const {
    return {View().At(screenPoint / World::GetScreen().size), 0};
}

void Camera::OnEnable() {
    World::Local<LiveCameras>().push_back(this);
}

void Camera::OnDisable() {
    // Taking out the last camera makes the one enabled before it the main one again.
    std::erase(World::Local<LiveCameras>(), this);
}
