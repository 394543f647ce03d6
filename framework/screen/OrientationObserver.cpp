/*
 * Compares the screen's shape with the last one seen on every update and raises the event on a
 * difference.
 */
#include "framework/screen/OrientationObserver.h"

#include "engine/World.h"
#include "engine/ui/Canvas.h"

namespace Brindle {

OrientationObserver& OrientationObserver::Instance() {
    auto& instance = World::Local<Handle<OrientationObserver>>();
    if (!instance) {
        Object& object = Object::Create("[ORIENTATION_OBSERVER]");
        object.Add<Canvas>(0);
        instance = object.Add<OrientationObserver>();
    }
    return *instance;
}

OrientationObserver::ORIENTATION OrientationObserver::OfScreen() {
    const Vec2 size = World::GetScreen().size;
    return size.x >= size.y ? ORIENTATION::Landscape : ORIENTATION::Portrait;
}

void OrientationObserver::Update() {
    if (orientation == OfScreen()) return;
    // Stored before the event, so that a listener asking for Orientation() gets the new value.
    orientation = OfScreen();
    changed(orientation, World::GetScreen().size);
}

}  // namespace Brindle
