#pragma once

#include "engine/ui/layout/LayoutController.h"

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Size() const { return {left + right, top + bottom}; }
};

// Places the rectangles of its object's active children, in their order. It takes over their anchors and
// positions; their pivots, scales and rotations stay their own.
class LayoutGroup : public LayoutController {
public:
    // What the children take, with the padding.
    virtual Vec2 PreferredSize() const = 0;

    Padding padding;
    // Where the children gather when there is room to spare.
    Vec2 childAlignment = Anchor::kTopLeft;

protected:
    // The child's rectangle if the group places it, else null.
    static UiRect* Member(const Object& child);
    int MemberCount() const;

    // Groups measure right and down from the top left corner inside the padding.
    Vec2 InnerSize() const { return GetRect().Size() - padding.Size(); }
    Vec2 AlignedStart(Vec2 usedSize) const;
    // Returns whether that changed anything.
    bool Place(UiRect& member, Vec2 start, Vec2 size) const;
};
