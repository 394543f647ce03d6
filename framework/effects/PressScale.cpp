#include "framework/effects/PressScale.h"

namespace Brindle {

void PressScale::OnPointerDown(const PointerEvent& event) {
    if (event.button != MouseButton::Left) return;
    isClick = true;
    Enlarge(true);
}

void PressScale::OnPointerUp(const PointerEvent& event) {
    if (event.button != MouseButton::Left) return;
    isClick = false;
    Enlarge(false);
}

void PressScale::OnPointerEnter(const PointerEvent&) {
    if (isClick) Enlarge(true);
}

void PressScale::OnPointerExit(const PointerEvent&) {
    if (isClick) Enlarge(false);
}

// An object that is hidden while it is held never hears of the release.
void PressScale::OnDisable() {
    if (isClick) Enlarge(false);
    isClick = false;
}

void PressScale::Enlarge(bool enlarged) {
    if (Object* object = Scaled()) object->SetScale(enlarged ? originScale * scaleFactor : originScale);
}

}  // namespace Brindle
