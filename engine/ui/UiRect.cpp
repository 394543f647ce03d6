/*
 * Turns anchor settings into an object's position and size. The setters store a value and call
 * `Place`, which reads the parent's area, so a parent has to be placed before its children; a
 * changed size then places the children in turn. `FollowObject` works the other way, taking the
 * anchored position from where the object stands.
 */
#include "engine/ui/UiRect.h"

#include <utility>

#include "engine/draw/Drawable.h"

UiRect& UiRect::Create(Object& parent, std::string name, Vec2 position, Vec2 size) {
    return Of(parent.AddChild(std::move(name), Vec3(position, 0)))
        .SetAnchoredPosition(position)
        .SetSizeDelta(size);
}

UiRect& UiRect::Of(Object& object) {
    return object.GetRect() ? *object.GetRect() : object.Add<UiRect>();
}

void UiRect::OnCreate() {
    Owner().rect = this;
    FollowObject();
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Place();
    return *this;
}

UiRect& UiRect::SetPivot(Vec2 value) {
    pivot = value;
    Place();
    // A new pivot shifts the area without changing the size, so `Place` alone would not reach the
    // children.
    PlaceChildren();
    return *this;
}

UiRect& UiRect::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    Place();
    return *this;
}

UiRect& UiRect::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Place();
    return *this;
}

UiRect& UiRect::SetSize(Vec2 value) {
    return SetSizeDelta(value - AnchorSpan().Size());
}

UiRect& UiRect::Stretch(Vec2 margin) {
    // In a parent 100 wide, a margin of 10 gives a size of 80; the position is 10 at pivot 0, 0 at
    // the centre and -10 at pivot 1.
    anchoredPosition = margin * (1.0f - 2.0f * pivot);
    sizeDelta = -2.0f * margin;
    return SetAnchors(Anchor::kBottomLeft, Anchor::kTopRight);
}

Rect UiRect::ScreenBounds() const {
    return DrawState::Of(Owner()).LocalToScreen().Bounds(Area());
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    return DrawState::Of(Owner()).ScreenToLocal(screenPoint);
}

Rect UiRect::AnchorSpan() const {
    const Object* parent = Owner().parent;
    if (!parent || !parent->rect) return {};
    const Rect area = parent->rect->Area();
    return {area.At(anchorMin), area.At(anchorMax)};
}

void UiRect::Place() {
    const Rect span = AnchorSpan();
    Owner().position = Vec3(span.At(pivot) + anchoredPosition, Owner().position.z);
    const Vec2 newSize = span.Size() + sizeDelta;
    if (std::exchange(size, newSize) != newSize) PlaceChildren();
}

void UiRect::PlaceChildren() {
    for (const Object* child : Owner().children)
        if (child->rect) child->rect->Place();
}

void UiRect::FollowObject() {
    anchoredPosition = Vec2(Owner().position) - AnchorSpan().At(pivot);
}
