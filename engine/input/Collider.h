#pragma once

#include <string>

#include "engine/draw/Drawable.h"

// An unseen box that makes a world object a target for the pointer and for ray casts.
class Collider : public Drawable {
public:
    // In the object's own units.
    explicit Collider(Vec2 size, Vec2 center = {}) : size(size), center(center) {}

    // The nearest live collider under a screen point, whatever user interface lies over it; null for none.
    static Collider* RayCast(Vec2 screenPoint);

    Rect Area() const override { return Rect::Around(center, size); }

    Vec2 size;
    Vec2 center;
    std::string tag;

private:
    void OnEnable() override;
    void OnDisable() override;
};
