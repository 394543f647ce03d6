#pragma once

#include "framework/effects/PressScale.h"

namespace Brindle {

// Enlarges its own object, or another, while it is held. The scale at rest is the one that the target has
// when this component wakes.
class ButtonScaleUpDown : public PressScale {
public:
    explicit ButtonScaleUpDown(Object* target = nullptr) : target(target) {}

    Handle<Object> target;

private:
    Object* Scaled() const override { return target; }

    void Awake() override {
        if (!target) target = Owner();
        originScale = target->Scale();
    }
};

}  // namespace Brindle
