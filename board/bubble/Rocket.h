#pragma once

#include <string_view>

#include "board/effects/PassingItem.h"

class Animator;

// The animated rocket of a firecracker. The `Animator` on its object has two states: in one it bobs with its
// fuse alight, in the other it flies off along its own upward axis.
class Rocket : public PassingItem {
public:
    static constexpr std::string_view kIdle = "idle";
    static constexpr std::string_view kPlay = "play";

    // Leaves the bubble that carried it, flies, and ends by itself.
    void LaunchFrom(const Object& bubble);

private:
    void OnCreate() override;
    void AddFire();
    void PoseIdle(float t);
    void PoseFlying(float t);

    Handle<Object> body;
    Handle<Object> exhaust;
    Handle<Animator> animator;
};
