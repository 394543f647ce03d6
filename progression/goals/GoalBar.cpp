/*
 * Keeps a bar's fill and its text in step. Set and Animate both draw through Show, which caps the
 * value and formats it.
 */
#include "progression/goals/GoalBar.h"

#include <fmt/core.h>

#include "widgets/Parts.h"
#include "widgets/Theme.h"

GoalBar& GoalBar::Create(Object& parent, Vec2 position, Vec2 size) {
    Image& fill = Parts::ProgressBar(parent, position, size);
    Object& track = *fill.Owner().Parent();
    auto& bar = track.Add<GoalBar>();
    bar.progress = fill;
    bar.progressText = Label::Create(track, {}, Theme::Outlined(22, Theme::kBrown), {0, 1}, size);
    return bar;
}

void GoalBar::Set(int value, int target) {
    // A count still running would overwrite the new value on its next step.
    Tween::KillAll(Owner());
    Show(static_cast<float>(value), target);
}

void GoalBar::Animate(int from, int to, int target, float delay, float duration) {
    // Shows the starting value during the delay, and stops any earlier count.
    Set(from, target);
    const auto show = [this, target](float value) { Show(value, target); };
    Tween::Value(Owner(), static_cast<float>(from), static_cast<float>(to), duration, show).SetDelay(delay);
}

void GoalBar::Show(float value, int target) {
    // 95 of 80 reads "80/80" with a full bar. The target divides the value, so it must be above
    // zero.
    const float shown = std::min(value, static_cast<float>(target));
    progress->fillAmount = shown / static_cast<float>(target);
    progressText->SetText(fmt::format("{}/{}", std::lround(shown), target));
}
