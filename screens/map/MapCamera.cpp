#include "screens/map/MapCamera.h"

#include <utility>

#include "engine/World.h"
#include "engine/draw/Camera.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Canvas.h"
#include "framework/popups/BRPopupManager.h"

namespace {

// A glide goes on for its speed divided by this.
constexpr float kFriction = 10;
constexpr float kFlingGain = 1.6f;
constexpr float kRestingSpeed = 0.01f;
constexpr float kUnitsPerNotch = 3;

bool IsOverInterface(Vec2 screenPoint) {
    const Drawable* target = Pointer::Pick(screenPoint);
    return target && target->Owner().GetInParents<Canvas>();
}

// The share of a speed that outlasts this frame.
float Decay() {
    return std::exp(-kFriction * World::DeltaTime());
}

}  // namespace

MapCamera::MapCamera(Camera& camera) : camera(camera) {}

void MapCamera::SetBounds(float lowest, float highest) {
    bottom = lowest;
    top = highest;
}

void MapCamera::JumpTo(float y) {
    grip.reset();
    speed = 0;
    MoveTo(y);
}

void MapCamera::Update() {
    if (Brindle::BRPopupManager::CurrentPopup()) return JumpTo(Y());

    const Input& input = Input::Get();
    if (input.WasPressed() && !IsOverInterface(input.Pointer())) {
        grip = input.Pointer().y;
        speed = 0;
    }
    if (!input.IsHeld()) grip.reset();
    if (grip) return Drag(input.Pointer().y);

    speed += input.Wheel().y * kUnitsPerNotch * kFriction;
    Glide();
}

// A finger that has come to rest lets go without a fling.
void MapCamera::Drag(float pointerY) {
    const float unitsPerPixel = 2 * camera->orthographicSize / World::GetScreen().size.y;
    const float distance = (*std::exchange(grip, pointerY) - pointerY) * unitsPerPixel;
    if (distance == 0 || World::DeltaTime() == 0)
        speed *= Decay() * Decay();
    else
        speed = kFlingGain * distance / World::DeltaTime();
    MoveTo(Y() + distance);
}

void MapCamera::Glide() {
    if (std::abs(speed) < kRestingSpeed) return;
    const float distance = speed * (1 - Decay()) / kFriction;
    speed *= Decay();
    MoveTo(Y() + distance);
}

// On a map that is shorter than the view, the top wins.
void MapCamera::MoveTo(float y) {
    const float half = camera->orthographicSize;
    const float clamped = std::min(std::max(y, bottom + half), top - half);
    if (clamped == Y()) return;
    Owner().SetLocalPosition({0, clamped, 0});
    onMoveMap();
}
