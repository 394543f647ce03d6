#pragma once

#include "engine/ui/UiRect.h"

namespace Brindle {

// Anchors a rectangle to the part of the screen that notches and rounded corners leave free. It acts once,
// when it wakes.
class SafeArea : public Component {
public:
    explicit SafeArea(Handle<UiRect> canvas) : canvas(canvas) {}

    // In screen pixels.
    const Rect& LastSafeArea() const { return lastSafeArea; }

private:
    void Awake() override;

    Handle<UiRect> canvas;
    Rect lastSafeArea;
};

}  // namespace Brindle
