#pragma once

#include "engine/ui/Image.h"

// A bar that shows a value from 0 to 1 by how much of its fill image is drawn.
class Slider : public Component {
public:
    explicit Slider(Image& fill) : fill(fill) {}

    // A new, empty bar under `parent`: the track, and in it the fill, smaller by `inset` at every side.
    static Slider& Create(Object& parent, std::string_view trackSprite, std::string_view fillSprite,
                          Vec2 position, Vec2 size, Vec2 inset = {});

    Image& Fill() const { return *fill; }
    float Value() const { return fill->fillAmount; }
    void SetValue(float value) { fill->fillAmount = std::clamp(value, 0.0f, 1.0f); }
    // A tween of this component's object.
    Tween ValueTo(float value, float duration);

private:
    Handle<Image> fill;
};
