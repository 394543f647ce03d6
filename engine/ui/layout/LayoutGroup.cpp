/*
 * Gives layout groups their shared steps: choosing members, aligning a block in the room inside
 * the padding, and writing a member's rectangle.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

UiRect* LayoutGroup::Member(const Object& child) {
    if (!child.IsActiveSelf()) return nullptr;
    const auto* element = child.Get<LayoutElement>();
    return element && element->ignoreLayout ? nullptr : child.GetRect();
}

int LayoutGroup::MemberCount() const {
    const auto& children = Owner().Children();
    return static_cast<int>(
        std::count_if(children.begin(), children.end(), [](const Object* child) { return Member(*child); }));
}

Vec2 LayoutGroup::AlignedStart(Vec2 usedSize) const {
    // Alignment counts upwards but starts count downwards, hence the flip: with 100 to spare, a y
    // of 1 starts at 0 and 0.5 at 50.
    return (InnerSize() - usedSize) * Vec2(childAlignment.x, 1 - childAlignment.y);
}

bool LayoutGroup::Place(UiRect& member, Vec2 start, Vec2 size) const {
    const Vec2 lowerLeft{padding.left + start.x, -(padding.top + start.y + size.y)};
    const Vec2 position = lowerLeft + size * member.Pivot();
    const bool anchored = member.AnchorMin() == Anchor::kTopLeft && member.AnchorMax() == Anchor::kTopLeft;
    // Writing only on a difference lets a settled layout report no change, which is what ends the
    // repeated passes.
    if (anchored && member.SizeDelta() == size && member.AnchoredPosition() == position) return false;
    member.SetAnchor(Anchor::kTopLeft).SetSizeDelta(size).SetAnchoredPosition(position);
    return true;
}
