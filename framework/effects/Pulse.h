#pragma once

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"

namespace Brindle {

// Swings a value of an object to and fro for as long as it is enabled. On an active object it starts as soon
// as it is added, so give the settings to the constructor.
class Pulse : public Component {
public:
    static constexpr float kDefaultDuration = 0.3f;

    // One way.
    float duration;

protected:
    explicit Pulse(float duration) : duration(duration) {}

    // Null once it has gone.
    virtual Object* Pulsed() const = 0;
    // Puts the target at its start value and returns the tween to the other one.
    virtual Tween Swing() = 0;

private:
    void OnEnable() override {
        if (Pulsed()) Swing().SetLoops(Tween::kForever, LoopType::Yoyo);
    }

    void OnDisable() override {
        if (Object* object = Pulsed()) Tween::KillAll(*object);
    }
};

}  // namespace Brindle
