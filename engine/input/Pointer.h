#pragma once

#include "engine/core/Object.h"
#include "engine/draw/Drawable.h"
#include "engine/input/Input.h"

struct PointerEvent {
    MouseButton button = MouseButton::Left;
    // In screen pixels: where it is, how far it has moved in this frame, and where it was pressed.
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
    Vec2 wheel{0};
};

// Components take pointer events by implementing these. An event goes to the live handlers of the nearest
// object that has any, from the topmost target under the pointer upward.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    // Always follows a press, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Pressed and released on this object, without a drag that another object took.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // A press that may become a drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnScroll(const PointerEvent&) = 0;
};

// Turns the input into events for the user interface and for world objects alike. What is drawn on top is
// hit first, and hides what lies under it.
namespace Pointer {

// The topmost target at a screen point, or null.
Drawable* Pick(Vec2 screenPoint);
// The object whose PointerHandlers a press at that point would reach, or null.
Object* HandlerAt(Vec2 screenPoint);
// Every live target in the scene. A drawable that takes the pointer joins while it is live.
const std::vector<Drawable*>& Targets();
void AddTarget(Drawable& target);
void RemoveTarget(Drawable& target);

// How many pixels a press must move to become a drag.
void SetDragThreshold(float pixels);
// The world calls this once a frame, after the input has been read.
void Dispatch();

}  // namespace Pointer
