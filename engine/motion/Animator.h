#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

// Plays named animations on an object. An animation is a function that poses the object for a moment of its
// length. The first one added plays whenever the animator is enabled.
class Animator : public Component {
public:
    // `t` runs from 0 to 1.
    using Pose = std::function<void(float t)>;

    Animator& AddState(std::string name, float length, Pose pose, bool loops = false);
    // From its beginning. An unknown name is an error that changes nothing.
    void Play(std::string_view name);

    // Of the current state: its seconds, and how many times over they have passed.
    float Length() const;
    float NormalizedTime() const;
    bool IsFinished() const { return NormalizedTime() >= 1; }

private:
    struct State {
        std::string name;
        float length;
        Pose pose;
        bool loops;
    };

    void OnEnable() override;
    void Update() override;
    void Enter(std::size_t state);

    std::vector<State> states;
    std::size_t current = 0;
    float elapsed = 0;
};
