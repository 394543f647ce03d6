/*
 * Converts the safe area from pixels to anchor fractions of the screen: at a height of 2000, an
 * area from y 100 to 1900 gives 0.05 and 0.95.
 */
#include "framework/screen/SafeArea.h"

#include "engine/World.h"
#include "engine/core/Log.h"

namespace Brindle {

void SafeArea::Awake() {
    const Screen& screen = World::GetScreen();
    const Rect area = screen.SafeArea();
    Log::Info("Screen.width : {} Screen.height : {} safeArea : (x:{}, y:{}, width:{}, height:{})",
              screen.size.x, screen.size.y, area.min.x, area.min.y, area.Size().x, area.Size().y);
    if (area == lastSafeArea) return;
    lastSafeArea = area;
    canvas->SetAnchors(area.min / screen.size, area.max / screen.size);
}

}  // namespace Brindle
