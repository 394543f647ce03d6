#pragma once

#include <string>

#include "engine/core/Object.h"

// Fractions of a rectangle, for anchors and pivots.
namespace Anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

// The rectangle of a user-interface object. Its anchors are fractions of the parent's rectangle (of a point,
// when the parent has none); its size is the span between them plus `SizeDelta`; its pivot, which is the
// object's position, lies `AnchoredPosition` from the same fraction of that span. Anchors and pivot start in
// the centre. Every change takes effect at once, and moving the object changes the anchored position.
class UiRect : public Component {
public:
    // A new last child of `parent`.
    static UiRect& Create(Object& parent, std::string name, Vec2 position = {}, Vec2 size = {});
    // The object's rectangle, which is added if it has none.
    static UiRect& Of(Object& object);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    // These keep the other settings, so the rectangle may move.
    UiRect& SetAnchors(Vec2 min, Vec2 max);
    UiRect& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    UiRect& SetPivot(Vec2 value);
    UiRect& SetAnchoredPosition(Vec2 value);
    UiRect& SetSizeDelta(Vec2 value);
    // Whatever the anchors are.
    UiRect& SetSize(Vec2 value);
    // Fills the parent, less a margin at each side.
    UiRect& Stretch(Vec2 margin = {});

    Vec2 Size() const { return size; }
    // In the object's own units.
    Rect Area() const { return {-pivot * size, (1.0f - pivot) * size}; }
    Rect WorldBounds() const { return Owner().LocalToWorld().Bounds(Area()); }
    Rect ScreenBounds() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

private:
    friend class Object;

    void OnCreate() override;
    // Works out the size and the object's position from the settings, and then the children's.
    void Place();
    void PlaceChildren();
    void FollowObject();
    Rect AnchorSpan() const;

    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    Vec2 pivot = Anchor::kCenter;
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
    Vec2 size{0};
};
