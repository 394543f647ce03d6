#pragma once

#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/Drawable.h"

// A ribbon along the way that its object has come, narrowing and fading towards its end.
class Trail : public Visual {
public:
    void Clear() { points.clear(); }
    void Draw(Painter& painter) override;

    // Laid along the ribbon with its right side at the head; plain colour without one.
    const Sprite* sprite = nullptr;
    // In the object's own units.
    float width = 1;
    // How long a point of the way stays.
    float seconds = 0.2f;
    Blend blend = Blend::Normal;

private:
    struct Point {
        Vec2 position;
        double time;
    };

    void OnDisable() override { Clear(); }
    void LateUpdate() override;

    std::vector<Point> points;
};
