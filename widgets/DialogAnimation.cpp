/*
 * Runs the fade beside the window's scale animation and for the same time. Only the base class's
 * routine is returned, so the fade is started but not waited for.
 */
#include "widgets/DialogAnimation.h"

#include "engine/motion/Routine.h"

namespace {

// Brisker than the kit's own: the player meets a dialog or two after every level.
constexpr float kInTime = 0.35f;
constexpr float kOutTime = 0.25f;

}  // namespace

DialogAnimation::DialogAnimation(Object& window, std::vector<Handle<CanvasGroup>> fading)
    : ScaleAnimation(window), fading(std::move(fading)) {
    inDuration = kInTime;
    outDuration = kOutTime;
}

Routine DialogAnimation::AnimationIn() {
    for (const auto& group : fading) group->alpha = 0;
    Fade(1, inDuration);
    return ScaleAnimation::AnimationIn();
}

Routine DialogAnimation::AnimationOut() {
    Fade(0, outDuration);
    return ScaleAnimation::AnimationOut();
}

void DialogAnimation::Fade(float alpha, float duration) {
    for (const auto& group : fading) {
        // Ends a fade still under way, so that closing during the opening does not leave two
        // tweens on one alpha.
        Tween::KillAll(group->Owner());
        group->FadeTo(alpha, duration);
    }
}
