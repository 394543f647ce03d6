#pragma once

#include "engine/ui/UiRect.h"

// A component that the layout pass asks to size or place rectangles, again and again until none of them
// changes anything.
class LayoutController : public Component {
public:
    UiRect& GetRect() const { return *Owner().GetRect(); }

    // Returns whether it changed a rectangle.
    virtual bool Apply() = 0;

protected:
    void OnCreate() override { UiRect::Of(Owner()); }
    void OnEnable() override;
    void OnDisable() override;
};
