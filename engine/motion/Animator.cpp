/*
 * Keeps one current state and the seconds spent in it, and calls that state's pose function. Enter
 * poses at 0 at once, without waiting for the next Update.
 */
#include "engine/motion/Animator.h"

#include "engine/World.h"
#include "engine/core/Log.h"

Animator& Animator::AddState(std::string name, float length, Pose pose, bool loops) {
    states.push_back({std::move(name), length, std::move(pose), loops});
    return *this;
}

void Animator::Play(std::string_view name) {
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end())
        Log::Error("{} has no animation named '{}'", Owner().Name(), name);
    else
        Enter(found - states.begin());
}

float Animator::Length() const {
    return states.empty() ? 0 : states[current].length;
}

float Animator::NormalizedTime() const {
    // A state without length counts as finished from the start.
    return Length() > 0 ? elapsed / Length() : 1;
}

void Animator::OnEnable() {
    if (!states.empty()) Enter(0);
}

void Animator::Update() {
    if (states.empty()) return;
    const State& state = states[current];
    // Asked before time moves on, so the frame that crosses the end still poses at exactly 1, and
    // later frames leave the object alone.
    const bool wasFinished = IsFinished();
    elapsed += World::DeltaTime();
    // With a length of 2, 5 seconds give 2.5 and so a pose at 0.5.
    if (state.loops)
        state.pose(glm::fract(NormalizedTime()));
    else if (!wasFinished)
        state.pose(std::min(NormalizedTime(), 1.0f));
}

void Animator::Enter(std::size_t state) {
    current = state;
    elapsed = 0;
    states[current].pose(0);
}
