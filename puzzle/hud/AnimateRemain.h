#pragma once

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"

class Label;

// The red pulse of the moves counter when few are left. Add it to the object that is to swell.
class AnimateRemain : public Component {
public:
    explicit AnimateRemain(Label& text);

    // From the resting scale, also when it was pulsing already.
    void StartAnimation();
    // Leaves scale and colour as they are, and takes that scale as the resting one.
    void StopAnimation();

    Vec2 upScale{1.1f};
    float duration = 0.45f;

private:
    void Awake() override;
    void OnDisable() override { StopAnimation(); }
    void ScaleUpAndDown();

    Handle<Label> text;
    Tween seq;
    Vec2 orgScale{1};
};
