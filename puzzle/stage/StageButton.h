#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"

// A control that stands in the world rather than on a canvas. It shrinks a little under the finger.
class StageButton : public Component, public PointerHandler {
public:
    // A new child of `parent` that takes taps in a box of that size.
    static StageButton& Create(Object& parent, std::string name, Vec3 position, Vec2 size);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;

private:
    void OnDisable() override;
};
