#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"

// What a Tween refers to: the delay, loops and ease that all kinds have in common.
class TweenState {
public:
    TweenState(Object& target, float duration);
    virtual ~TweenState() = default;

    bool IsAlive() const { return !ended && slot->tweens == epoch; }
    // With its delay and its loops, of which endless ones count once.
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
    // Shows the moment `time` after its making; true when that is past its end.
    bool Show(float time);
    void Finish();

    float duration;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::function<void()> onComplete;
    float elapsed = 0;
    bool ended = false;
    // Played by a sequence and not by the world.
    bool inSequence = false;

protected:
    // Notes where it starts from.
    virtual void Begin() {}
    virtual void Apply(float progress) = 0;

private:
    const Slot* slot;
    std::uint32_t epoch;
    bool begun = false;
    int cycle = 0;
};
