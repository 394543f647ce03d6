/*
 * Implements a sequence as a tween whose state is a timeline of steps sorted by start. Apply turns
 * progress into seconds, then Advance or Rewind shows each step its own share of that time. The
 * building methods only choose a start, from the current duration or from where the last append
 * began.
 */
#include <utility>

#include "engine/motion/Tween.h"
#include "engine/motion/TweenState.h"

namespace {

class Timeline : public TweenState {
public:
    // Linear, so that the steps keep their own pace unless the sequence is given an ease.
    explicit Timeline(Object& target) : TweenState(target, 0) { ease = Ease::Linear; }

    void Insert(float start, std::shared_ptr<TweenState> tween, std::function<void()> call) {
        if (tween) tween->inSequence = true;
        // The length is read once, here, so whatever changes it must be set on the tween before it
        // is inserted.
        duration = std::max(duration, start + (tween ? tween->Length() : 0));
        // Steps with equal starts stay in the order in which they were inserted.
        steps.insert(std::ranges::upper_bound(steps, start, {}, &Step::start),
                     {start, std::move(tween), std::move(call)});
    }

    float lastAppended = 0;

private:
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
        // For a step without a tween.
        std::function<void()> call;
        bool done = false;
    };

    void Apply(float progress) override {
        const float time = progress * duration;
        const float previous = std::exchange(shown, time);
        time < previous ? Rewind(previous, time) : Advance(time);
    }

    void Advance(float time) {
        // Asks IsAlive on each round, since a step's call may kill the sequence.
        for (std::size_t i = 0; i < steps.size() && steps[i].start <= time && IsAlive(); ++i) {
            Step& step = steps[i];
            if (step.done || (step.tween && !step.tween->IsAlive())) continue;
            step.done = !step.tween || step.tween->Show(time - step.start);
            if (!step.done || !IsAlive()) continue;
            // Copied, so that the call survives a change it makes to the steps or to its tween.
            if (const auto call = step.tween ? step.tween->onComplete : step.call) call();
        }
    }

    void Rewind(float from, float to) {
        // Goes backward, so that where several tweens change the same property, the earliest is
        // shown last and its value stays.
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (step->start > from) continue;
            if (!step->tween)
                step->done = step->start < to;
            else if (step->tween->IsAlive())
                step->done = step->tween->Show(std::max(to - step->start, 0.0f)) && step->start < to;
        }
    }

    std::vector<Step> steps;
    float shown = 0;
};

Timeline& TimelineOf(TweenState& state) {
    return static_cast<Timeline&>(state);
}

}  // namespace

Sequence::Sequence(Object& target) : Tween(std::make_shared<Timeline>(target)) {}

Sequence& Sequence::Append(const Tween& tween) {
    // After a 2 second Append and a 3 second Join, both start at 0, and the next Append starts at
    // 3.
    TimelineOf(*state).lastAppended = state->duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Insert(TimelineOf(*state).lastAppended, tween);
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    TimelineOf(*state).Insert(time, tween.state, {});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A Join after this starts together with the interval, not after it.
    TimelineOf(*state).lastAppended = state->duration;
    state->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    // Leaves `lastAppended` alone, so a later Join still runs beside the last appended tween or
    // interval.
    return InsertCallback(state->duration, std::move(call));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> call) {
    TimelineOf(*state).Insert(time, nullptr, std::move(call));
    return *this;
}
