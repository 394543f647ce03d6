#pragma once

#include "framework/effects/Pulse.h"

namespace Brindle {

// Pulses between the scale that the target has when this component wakes and `nextScale`, which is absolute.
class ScaleUpDownAnimation : public Pulse {
public:
    // The target is its own object unless one is given.
    explicit ScaleUpDownAnimation(float nextScale = 1.1f, float duration = kDefaultDuration,
                                  Object* target = nullptr)
        : Pulse(duration), nextScale(nextScale), target(target) {}

    Vec2 nextScale;
    Handle<Object> target;

private:
    void Awake() override {
        if (!target) target = Owner();
        originScale = target->Scale();
    }

    Object* Pulsed() const override { return target; }

    Tween Swing() override {
        target->SetScale(originScale);
        return Tween::Scale(*target, nextScale, duration);
    }

    Vec2 originScale{1};
};

}  // namespace Brindle
