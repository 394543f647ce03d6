/*
 * Plays each way as one tween through CoPlay; the entrance starts from zero, the exit from the
 * current scale.
 */
#include "framework/popups/ScaleAnimation.h"

#include "engine/motion/Routine.h"

namespace Brindle {

Routine ScaleAnimation::AnimationIn() {
    root->SetScale(0);
    co_await CoPlay(Tween::Scale(*root, 1, inDuration).SetEase(inEaseType));
}

Routine ScaleAnimation::AnimationOut() {
    co_await CoPlay(Tween::Scale(*root, 0, outDuration).SetEase(outEaseType));
}

}  // namespace Brindle
