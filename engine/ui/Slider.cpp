/*
 * Builds a bar from two images and keeps its value solely as the fill image's `fillAmount`.
 */
#include "engine/ui/Slider.h"

Slider& Slider::Create(Object& parent, std::string_view trackSprite, std::string_view fillSprite,
                       Vec2 position, Vec2 size, Vec2 inset) {
    Object& track = Image::Create(parent, trackSprite, position, size).Owner();
    Image& fill = Image::Create(track, fillSprite);
    fill.GetRect().Stretch(inset);
    fill.fillAmount = 0;
    return track.Add<Slider>(fill);
}

Tween Slider::ValueTo(float value, float duration) {
    // Going through `SetValue` keeps each step between 0 and 1.
    return Tween::Value(Owner(), Value(), value, duration, [this](float step) { SetValue(step); });
}
