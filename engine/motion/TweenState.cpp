#include "engine/motion/TweenState.h"

#include <utility>

namespace {

// Frame lengths do not add up exactly to a duration.
constexpr float kTimeTolerance = 1e-5f;

}  // namespace

TweenState::TweenState(Object& target, float duration)
    : duration(duration), ended(target.IsDestroyed()), slot(&target.GetSlot()), epoch(slot->tweens) {}

bool TweenState::Show(float time) {
    const bool over = (loops != Tween::kForever || duration <= 0) && time + kTimeTolerance >= Length();
    if (time < delay && !over && !begun) return false;
    if (!std::exchange(begun, true)) Begin();

    const float cycles =
        over ? static_cast<float>(std::max(loops, 1)) : std::max(time - delay, 0.0f) / duration;
    const int current = static_cast<int>(cycles) - (over ? 1 : 0);
    const auto progressAt = [&](int index, float t) {
        return Evaluate(ease, loopType == LoopType::Yoyo && index % 2 == 1 ? 1 - t : t);
    };
    if (const int previous = std::exchange(cycle, current); current > previous) {
        // A sequence must not miss the last steps of one round or the first of the next.
        Apply(progressAt(previous, 1));
        if (IsAlive()) Apply(progressAt(current, 0));
    }
    if (IsAlive()) Apply(progressAt(current, cycles - static_cast<float>(current)));
    return over;
}

void TweenState::Finish() {
    if (!IsAlive()) return;
    ended = true;
    if (const auto call = std::exchange(onComplete, {})) call();
}
