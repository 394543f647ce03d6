#pragma once

#include "framework/effects/Pulse.h"

namespace Brindle {

// Bobs between the local position `originPosition`, wherever the target stood before, and that plus `offset`.
class PositionUpDownAnimation : public Pulse {
public:
    static constexpr Vec3 kDefaultOffset{0, 0.1f, 0};

    // The target is its own object unless one is given.
    explicit PositionUpDownAnimation(Vec3 originPosition = {}, Vec3 offset = kDefaultOffset,
                                     float duration = kDefaultDuration, Object* target = nullptr)
        : Pulse(duration), originPosition(originPosition), offset(offset), target(target) {}

    Vec3 originPosition;
    Vec3 offset;
    Handle<Object> target;

private:
    void Awake() override {
        if (!target) target = Owner();
    }

    Object* Pulsed() const override { return target; }

    Tween Swing() override {
        target->SetLocalPosition(originPosition);
        return Tween::LocalMove(*target, originPosition + offset, duration);
    }
};

}  // namespace Brindle
