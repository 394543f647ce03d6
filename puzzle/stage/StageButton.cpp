/*
 * Makes a collider box answer to taps: a press shrinks the object, a release restores it, and a
 * click with the left button raises onClick.
 */
#include "puzzle/stage/StageButton.h"

#include "engine/input/Collider.h"

namespace {

constexpr float kPressedScale = 0.94f;

}  // namespace

StageButton& StageButton::Create(Object& parent, std::string name, Vec3 position, Vec2 size) {
    Object& object = parent.AddChild(std::move(name), position);
    object.Add<Collider>(size);
    return object.Add<StageButton>();
}

void StageButton::OnPointerDown(const PointerEvent&) {
    Owner().SetScale(kPressedScale);
}

void StageButton::OnPointerUp(const PointerEvent&) {
    Owner().SetScale(1);
}

void StageButton::OnPointerClick(const PointerEvent& event) {
    if (event.button == MouseButton::Left) onClick();
}

// A button switched off while pressed may not see the release, and would otherwise come back still
// shrunk.
void StageButton::OnDisable() {
    Owner().SetScale(1);
}
