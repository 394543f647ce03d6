#pragma once

#include "engine/draw/Drawable.h"
#include "framework/effects/Pulse.h"

namespace Brindle {

// Pulses a sprite, an image or a label between two colours; by default it blinks out and in.
class ColorUpDownAnimation : public Pulse {
public:
    explicit ColorUpDownAnimation(Visual& target, Color startColor = Color::White(),
                                  Color nextColor = Color::White().WithAlpha(0),
                                  float duration = kDefaultDuration)
        : Pulse(duration), startColor(startColor), nextColor(nextColor), target(target) {}

    Color startColor;
    Color nextColor;
    Handle<Visual> target;

private:
    Object* Pulsed() const override { return target ? &target->Owner() : nullptr; }

    Tween Swing() override {
        target->color = startColor;
        return Tween::Tint(*target, nextColor, duration);
    }
};

}  // namespace Brindle
