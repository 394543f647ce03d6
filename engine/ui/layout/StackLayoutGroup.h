#pragma once

#include "engine/ui/layout/Axis.h"
#include "engine/ui/layout/LayoutGroup.h"

// Sets its children side by side along one axis. A child keeps its own size, unless its LayoutElement gives
// one or the group controls it.
class StackLayoutGroup : public LayoutGroup {
public:
    // The room that a child gets before any surplus is shared out.
    Vec2 SizeOf(const UiRect& member) const;
    Vec2 PreferredSize() const override;
    bool Apply() override;

    float spacing;
    // Along the axis, controlled children get their preferred size and equal shares of what is left; across
    // it, they fill the group.
    bool controlWidth = false;
    bool controlHeight = false;

protected:
    StackLayoutGroup(Axis axis, float spacing, Vec2 alignment);

private:
    bool Controls(Axis side) const { return side == kHorizontal ? controlWidth : controlHeight; }
    Axis Across() const { return axis == kHorizontal ? kVertical : kHorizontal; }

    Axis axis;
};

// A row, from left to right.
class HorizontalLayoutGroup : public StackLayoutGroup {
public:
    explicit HorizontalLayoutGroup(float spacing = 0, Vec2 alignment = Anchor::kCenter)
        : StackLayoutGroup(kHorizontal, spacing, alignment) {}
};

// A column, from the top down.
class VerticalLayoutGroup : public StackLayoutGroup {
public:
    explicit VerticalLayoutGroup(float spacing = 0, Vec2 alignment = Anchor::kTop)
        : StackLayoutGroup(kVertical, spacing, alignment) {}
};
