#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/Axis.h"

// A handle in a track that shows which part of something is in view. The handle can be dragged, and a press
// beside it brings it there.
class Scrollbar : public Component, public PointerHandler, public DragHandler {
public:
    // `handle` is a child of this component's object, which is the track.
    Scrollbar(Axis axis, UiRect& handle) : axis(axis), handle(handle) {}

    // A new child of `parent` along its right or bottom edge.
    static Scrollbar& Create(Object& parent, Axis axis, float thickness, std::string_view trackSprite,
                             std::string_view handleSprite);

    UiRect& GetRect() const { return *Owner().GetRect(); }
    // From 0 at the left or the top to 1.
    float Value() const { return value; }
    // The share of the track that the handle takes.
    float Size() const { return size; }
    // Raises no event.
    void Show(float newValue, float newSize);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    // When the user has moved it.
    Event<float> onValueChanged;

private:
    void OnCreate() override;
    // All in shares of the track, from its start.
    float HandleLength() const;
    float HandleStart() const { return value * (1 - HandleLength()); }
    float PlaceOf(const PointerEvent& event) const;

    Axis axis;
    Handle<UiRect> handle;
    float value = 0;
    float size = 1;
    // How far into the handle the pointer holds it.
    float grip = 0;
};
