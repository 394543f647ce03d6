#pragma once

#include "engine/ui/Graphic.h"

struct ButtonAction;

// The tutorial's veil. It darkens the screen and keeps the pointer from it, and can leave a ring of light
// around one control, with an arrow that bobs towards it. The light is placed anew in every frame, so it
// stays on a control that slides in, at any size of screen.
class Spotlight : public Graphic {
public:
    enum class Arrow { Straight, RightDown };

    // Fills `parent`. `tap` is what a tap on the lit control does.
    static Spotlight& Create(Object& parent, ButtonAction tap);

    // The control has a UiRect or a Collider. Null puts the light out.
    void PointAt(Object* control, Arrow arrow = Arrow::Straight);
    // Brings the arrow in front of all that has been added to the parent since.
    void RaiseArrow();

    void Draw(Painter& painter) override;

private:
    void LateUpdate() override;
    void OnDisable() override;
    void Follow();
    void DrawBand(Painter& painter, float inner, Color innerColor, float outer, Color outerColor) const;

    Handle<Object> target;
    // The unseen button over the control, which gives the light its place and size.
    Handle<UiRect> light;
    // Turns about the middle of the light and carries the arrow.
    Handle<Object> arrowPivot;
    Handle<Object> arrowRest;
};
