#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"

// An orthographic view of the world, centred on its object and filling the screen.
class Camera : public Component {
public:
    // The live camera that was enabled last, through which all that is not on a canvas is seen. May be null.
    static Camera* Main();

    float Aspect() const;
    // The part of the world that it shows.
    Rect View() const;
    Affine WorldToScreen() const;
    // At depth 0.
    Vec3 ScreenToWorldPoint(Vec2 screenPoint) const;

    // Half the height that it shows, in world units.
    float orthographicSize = 10;
    Color background = Color::Black();

private:
    void OnEnable() override;
    void OnDisable() override;
};
