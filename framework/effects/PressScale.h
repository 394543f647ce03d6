#pragma once

#include "engine/input/Pointer.h"

namespace Brindle {

// Enlarges an object while the finger holds it, be it a button or a world object with a collider.
class PressScale : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    float scaleFactor = 1.1f;
    Vec2 originScale{1};

protected:
    virtual Object* Scaled() const { return &Owner(); }
    void OnDisable() override;

private:
    void Enlarge(bool enlarged);

    bool isClick = false;
};

}  // namespace Brindle
