#pragma once

#include "engine/ui/UiRect.h"

// Tells the layout group above its object, or a size fitter on it, what size the object is to have.
class LayoutElement : public Component {
public:
    static constexpr float kUnset = -1;

    explicit LayoutElement(Vec2 preferredSize = Vec2(kUnset)) : preferredSize(preferredSize) {}

    // What a rectangle asks for, side by side: its element's size, else what its layout group or its graphic
    // needs, else nothing.
    static Vec2 PreferredSizeOf(const UiRect& rect);

    Vec2 preferredSize;
    // The group leaves the object alone, as for a backdrop behind the rows.
    bool ignoreLayout = false;
};
