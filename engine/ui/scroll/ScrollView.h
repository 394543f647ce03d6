#pragma once

#include <array>
#include <optional>

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/layout/Axis.h"

class Scrollbar;
class VerticalLayoutGroup;

enum class MovementType { Unrestricted, Elastic, Clamped };
enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

// Shows part of a larger content, which follows a drag or the wheel, glides on after a fling and springs back
// from past its ends. Buttons in the content still take taps.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    struct BarSettings {
        ScrollbarVisibility visibility = ScrollbarVisibility::Permanent;
        // The gap to a viewport that makes room for the bar.
        float spacing = 0;
    };

    // A new child of `parent` with a clipping viewport and an empty content, ready to scroll along one axis.
    // The content hangs from the top (or left) edge, spans the other axis, and has yet to be given a length.
    template <class View = ScrollView>
    static View& Create(Object& parent, std::string name, Vec2 position, Vec2 size, Axis axis = kVertical) {
        View& view = UiRect::Create(parent, std::move(name), position, size).Owner().template Add<View>();
        view.BuildParts(axis);
        return view;
    }
    // Makes the content a column of its children that is always as long as they are.
    VerticalLayoutGroup& StackContent(float spacing);

    UiRect& GetRect() const { return *Owner().GetRect(); }
    // The viewport, or the own rectangle without one.
    UiRect& ViewRect() const { return viewport ? *viewport : GetRect(); }

    // From 0 with the content's left or top edge in view to 1 with its right or bottom edge.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, kHorizontal); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, kVertical); }
    void ScrollToStart();
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return dragging; }

    // Moves it along the axes that scroll.
    void SetContentAnchoredPosition(Vec2 position);
    // How far the content, moved by `delta`, would have to come back to be in bounds.
    Vec2 CalculateOffset(Vec2 delta) const;

    Scrollbar* GetScrollbar(Axis axis) const;
    void SetScrollbar(Axis axis, Scrollbar* bar);

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    // Somewhere below the view.
    Handle<UiRect> content;
    Handle<UiRect> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // About the seconds that the spring takes, and a factor on the pull that shows past an end.
    float elasticity = 0.1f;
    float rubberScale = 1;
    bool inertia = true;
    // The share of the speed that is left after a second.
    float decelerationRate = 0.135f;
    // Units to a notch of the wheel.
    float scrollSensitivity = 1;
    // Units a second.
    Vec2 velocity{0};
    // By axis.
    std::array<BarSettings, 2> barSettings;
    // With the normalized position, once in a frame in which the content has moved or a size has changed.
    Event<Vec2> onValueChanged;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    // For lists that hold only a part of their cells. Rectangles are in the view's own units.
    virtual void OnContentMoved() {}
    // Where the scrolling ends.
    virtual Rect Limits() const { return contentBounds; }
    // The whole list, for positions and scrollbars; nothing when that is unknown.
    virtual std::optional<Rect> WholeBounds() const { return contentBounds; }

    Rect BoundsInView(const UiRect& rect) const;
    void UpdateBounds();
    // Moves the content without it counting as motion, in a drag or for the velocity.
    void ShiftContent(Vec2 shift);
    // Does nothing unless the movement is clamped.
    void ClampContent();
    bool IsMoving() const;

    Rect viewBounds;
    // Never smaller than the view.
    Rect contentBounds;

private:
    // What the listeners were last told of.
    struct Extents {
        Vec2 position{0};
        Rect view;
        Rect content;

        bool operator==(const Extents&) const = default;
    };

    void BuildParts(Axis axis);
    void EnsureLayoutHasRebuilt();
    void SetNormalizedPosition(float value, Axis axis);
    void MoveTo(Vec2 position);
    void Drift(Vec2 offset);

    // In ScrollViewBars.cpp.
    bool IsScrollingNeeded(Axis axis) const;
    Vec2 BarGutters() const;
    void MakeRoomForBars();
    void UpdateScrollbarVisibility();
    void UpdateScrollbars(Vec2 offset);

    std::array<Handle<Scrollbar>, 2> bars;
    // The own size, the content's and the gutters for which room was last made.
    std::array<Vec2, 3> roomMadeFor{};
    Vec2 pointerStart{0};
    Vec2 contentStart{0};
    Extents previous;
    bool dragging = false;
    bool hasRebuiltLayout = false;
};
