#pragma once

#include "engine/draw/Drawable.h"
#include "engine/motion/Tween.h"

// Fades its object and all below it as one, and can let the pointer pass through them.
class CanvasGroup : public Drawable {
public:
    void Modify(DrawState& state) const override {
        state.alpha *= alpha;
        state.takesInput = state.takesInput && takesInput;
    }

    Tween FadeTo(float target, float duration) {
        return Tween::Value(Owner(), alpha, target, duration, [this](float value) { alpha = value; });
    }

    float alpha = 1;
    bool takesInput = true;
};
