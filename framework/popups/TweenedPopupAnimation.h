#pragma once

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"
#include "framework/popups/IPopupAnimation.h"

namespace Brindle {

// The base of dialog animations that are one tween each way: their timing, and the rule that a new tween
// takes over from the one before.
class TweenedPopupAnimation : public Component, public IPopupAnimation {
public:
    float inDuration = 0.5f;
    Ease inEaseType = Ease::OutBack;
    float outDuration = 0.5f;
    Ease outEaseType = Ease::InBack;

protected:
    Routine CoPlay(Tween tween);

private:
    void OnDisable() override { playing.Kill(); }

    Tween playing;
};

}  // namespace Brindle
