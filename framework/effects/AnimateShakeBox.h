#pragma once

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"

namespace Brindle {

// Wiggles its object in bursts while it is enabled, like a box with something alive in it.
class AnimateShakeBox : public Component {
public:
    explicit AnimateShakeBox(float duration = 0.05f, float waitTime = 1)
        : duration(duration), waitTime(waitTime) {}

    void StartAnimation();
    void StopAnimation();

    // Seconds for one swing, and of rest between bursts.
    float duration;
    float waitTime;

private:
    void OnEnable() override { StartAnimation(); }
    void OnDisable() override { StopAnimation(); }

    Tween seq;
};

}  // namespace Brindle
