#pragma once

#include "engine/draw/Drawable.h"
#include "engine/ui/UiRect.h"

// Nothing on its object or below it is drawn or hit outside the object's rectangle.
class ClipRect : public Drawable {
public:
    void Modify(DrawState& state) const override {
        if (const UiRect* rect = Owner().GetRect())
            state.clip = state.clip.Intersection(state.LocalToScreen().Bounds(rect->Area()));
    }
};
