#pragma once

#include "engine/World.h"
#include "engine/core/Object.h"

namespace Brindle {

// Turns its object slowly for ever, as the rays behind a reward do.
class AnimateShine : public Component {
public:
    explicit AnimateShine(float animateSec = 8) : animateSec(animateSec) {}

    // Degrees a second.
    float animateSec;

private:
    void Update() override {
        Owner().SetRotation(std::fmod(Owner().Rotation() + animateSec * World::DeltaTime(), 360.0f));
    }
};

}  // namespace Brindle
