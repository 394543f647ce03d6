#pragma once

#include <vector>

#include "engine/input/Pointer.h"

class Button;
class Shadow;

namespace Brindle {

// Sinks the drop shadows of the button on its object while that is held, as if it were pushed in. Add it once
// the button has its shadows.
class SelectableEffectShadow : public Component, public PointerHandler {
public:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    struct Part {
        Handle<Shadow> shadow;
        Vec2 baseDistance;
        RoutineId lowering;
        RoutineId raising;
    };

    void Awake() override;
    void OnEnable() override;
    void Lower();
    void Raise();
    Routine CoDown(Part part);
    Routine CoUp(Part part);
    bool IsHeld() const { return pressed && hovered; }

    Handle<Button> selectableTarget;
    std::vector<Part> shadows;
    bool hovered = false;
    bool pressed = false;
};

}  // namespace Brindle
