/*
 * Lines up members along one axis. SizeOf gives the size that both PreferredSize and Apply start
 * from; Apply then adds the shares and the fill that control brings.
 */
#include "engine/ui/layout/StackLayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

StackLayoutGroup::StackLayoutGroup(Axis axis, float spacing, Vec2 alignment) : spacing(spacing), axis(axis) {
    childAlignment = alignment;
}

Vec2 StackLayoutGroup::SizeOf(const UiRect& member) const {
    const auto* element = member.Owner().Get<LayoutElement>();
    Vec2 size = member.Size();
    for (const Axis side : kAxes) {
        if (element && element->preferredSize[side] >= 0)
            size[side] = element->preferredSize[side];
        else if (Controls(side))
            size[side] = LayoutElement::PreferredSizeOf(member)[side];
    }
    return size;
}

Vec2 StackLayoutGroup::PreferredSize() const {
    Vec2 total{0};
    float gap = 0;
    for (const Object* child : Owner().Children()) {
        const UiRect* member = Member(*child);
        if (!member) continue;
        const Vec2 size = SizeOf(*member);
        total[axis] += gap + size[axis];
        total[Across()] = std::max(total[Across()], size[Across()]);
        // Set after the first member, so that gaps fall only between members.
        gap = spacing;
    }
    return total + padding.Size();
}

bool StackLayoutGroup::Apply() {
    const Vec2 used = PreferredSize() - padding.Size();
    const Vec2 inner = glm::max(InnerSize(), 0.0f);
    // With 300 inside, two children of 100 and a spacing of 20, 220 is used and each child gets
    // (300 - 220) / 2 = 40 more. A lack of room makes the share negative and shrinks them, down to
    // zero at the least.
    const float share = Controls(axis) ? (inner[axis] - used[axis]) / std::max(MemberCount(), 1) : 0;
    float along = Controls(axis) ? 0 : AlignedStart(used)[axis];

    bool changed = false;
    for (const Object* child : Owner().Children()) {
        UiRect* member = Member(*child);
        if (!member) continue;
        Vec2 size = SizeOf(*member);
        size[axis] = std::max(size[axis] + share, 0.0f);
        if (Controls(Across())) size[Across()] = inner[Across()];
        // Aligns this member by its own size; only the value across the axis is kept.
        Vec2 start = AlignedStart(size);
        start[axis] = along;
        if (Place(*member, start, size)) changed = true;
        along += size[axis] + spacing;
    }
    return changed;
}
