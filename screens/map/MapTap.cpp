/*
 * OnPointerDown notes the camera's height, and OnPointerClick passes a left click on to OnTap only
 * if the camera is still within 1 unit of it and no page transition is playing.
 */
#include "screens/map/MapTap.h"

#include "engine/draw/Camera.h"
#include "framework/pages/BRPageManager.h"
#include "widgets/GameButton.h"

namespace {

constexpr float kLongestTap = 1;  // In world units.

float CameraY() {
    return Brindle::BRPageManager::CurrentPage()->PageCamera()->Owner().Position().y;
}

}  // namespace

void MapTap::OnPointerDown(const PointerEvent&) {
    downCameraPosY = CameraY();
}

void MapTap::OnPointerClick(const PointerEvent& event) {
    if (event.button != MouseButton::Left || std::abs(CameraY() - downCameraPosY) > kLongestTap) return;
    if (Brindle::BRPageManager::IsPlayingTransition()) return;
    PlayButtonSound();
    OnTap();
}
