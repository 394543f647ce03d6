/*
 * Pulses an object's scale and a label's tint together, in an endless loop.
 */
#include "puzzle/hud/AnimateRemain.h"

#include "engine/ui/Label.h"

namespace {

constexpr Color kRed{1, 0, 0};

}  // namespace

AnimateRemain::AnimateRemain(Label& text) : text(text) {}

void AnimateRemain::Awake() {
    orgScale = Owner().Scale();
}

void AnimateRemain::StartAnimation() {
    // The old loop must end first, or it would go on changing the scale that is reset here.
    seq.Kill();
    Owner().SetScale(orgScale);
    ScaleUpAndDown();
}

void AnimateRemain::StopAnimation() {
    seq.Kill();
    orgScale = Owner().Scale();
}

void AnimateRemain::ScaleUpAndDown() {
    // Each `Join` runs beside the `Append` before it, so one round takes twice `duration`, 0.9
    // seconds by default.
    seq = Sequence(Owner())
              .Append(Tween::Scale(Owner(), upScale, duration).SetEase(Ease::OutQuad))
              .Join(Tween::Tint(*text, kRed, duration))
              .Append(Tween::Scale(Owner(), orgScale, duration).SetEase(Ease::OutQuad))
              .Join(Tween::Tint(*text, Color::White(), duration))
              .SetLoops(Tween::kForever);
}
