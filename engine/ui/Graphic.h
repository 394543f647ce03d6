#pragma once

#include "engine/draw/Drawable.h"
#include "engine/motion/Tween.h"
#include "engine/ui/UiRect.h"

// Something drawn in a rectangle, which it adds to its object if need be. By itself it draws nothing, and
// serves as an unseen target for the pointer.
class Graphic : public Visual {
public:
    UiRect& GetRect() const { return *Owner().GetRect(); }
    Rect Area() const override { return GetRect().Area(); }
    // What a layout would give it if it could.
    virtual Vec2 PreferredSize() { return {}; }

    // Off at first: the pointer passes through.
    bool IsPointerTarget() const { return pointerTarget; }
    void SetPointerTarget(bool value);

    // A second colour, multiplied with `color`, with which a control shows its state.
    Color StateTint() const;
    void CrossFadeTint(Color tint, float duration);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool pointerTarget = false;
    // Read off the clock rather than tweened, so that killing the object's tweens cannot strand the tint.
    Color tintFrom;
    Color tintTo;
    double tintStart = 0;
    float tintDuration = 0;
};
