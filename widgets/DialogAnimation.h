#pragma once

#include "engine/ui/CanvasGroup.h"
#include "framework/popups/ScaleAnimation.h"

// A dialog's window pops up while the veil around it fades in, and both leave together.
class DialogAnimation : public Brindle::ScaleAnimation {
public:
    DialogAnimation(Object& window, std::vector<Handle<CanvasGroup>> fading);

    Routine AnimationIn() override;
    Routine AnimationOut() override;

private:
    void Fade(float alpha, float duration);

    std::vector<Handle<CanvasGroup>> fading;
};
