#include "framework/effects/AnimateShakeBox.h"

namespace Brindle {
namespace {

constexpr float kSwingAngles[] = {-10, 0, 10, 0};
constexpr int kWigglesInBurst = 3;

}  // namespace

void AnimateShakeBox::StartAnimation() {
    StopAnimation();
    Sequence burst(Owner());
    for (int wiggle = 0; wiggle < kWigglesInBurst; ++wiggle)
        for (const float angle : kSwingAngles) burst.Append(Tween::Rotate(Owner(), angle, duration));
    seq = burst.AppendInterval(waitTime).SetLoops(Tween::kForever);
}

void AnimateShakeBox::StopAnimation() {
    seq.Kill();
    seq = {};
    Owner().SetRotation(0);
}

}  // namespace Brindle
