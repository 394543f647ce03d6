/*
 * Kills the previous tween before awaiting the new one, so two never compete.
 */
#include "framework/popups/TweenedPopupAnimation.h"

#include "engine/motion/Routine.h"

namespace Brindle {

Routine TweenedPopupAnimation::CoPlay(Tween tween) {
    playing.Kill();
    playing = tween;
    co_await tween;
}

}  // namespace Brindle
