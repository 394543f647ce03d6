/*
 * Steps the live tweens in the order of adding, finishes those past their end and then drops the
 * dead.
 */
#include "engine/motion/TweenPlayer.h"

#include "engine/core/Log.h"
#include "engine/motion/TweenState.h"

void TweenPlayer::Advance(float seconds) {
    const auto isOver = [](const auto& tween) { return !tween->IsAlive() || tween->inSequence; };
    // Counted beforehand and indexed, as a completion call may add tweens: those wait for the next
    // turn.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        if (isOver(playing[i])) continue;
        TweenState& tween = *playing[i];
        try {
            tween.elapsed += seconds;
            if (tween.Show(tween.elapsed)) tween.Finish();
        } catch (const std::exception& error) {
            tween.ended = true;
            Log::Error("Exception in a tween: {}", error.what());
        }
    }
    std::erase_if(playing, isOver);
}
