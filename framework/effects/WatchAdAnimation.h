#pragma once

#include "engine/motion/Tween.h"
#include "framework/effects/PressScale.h"

namespace Brindle {

// Pops its object in whenever it is shown, and enlarges it while it is held.
class WatchAdAnimation : public PressScale {
public:
    explicit WatchAdAnimation(float duration = 0.3f) : duration(duration) {}

    float duration;

private:
    void OnEnable() override {
        Owner().SetScale(0);
        Tween::Scale(Owner(), 1, duration).SetEase(Ease::OutBack);
    }

    void OnDisable() override {
        PressScale::OnDisable();
        Tween::KillAll(Owner());
    }
};

}  // namespace Brindle
