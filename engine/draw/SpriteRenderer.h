#pragma once

#include <string_view>

#include "engine/draw/DrawList.h"
#include "engine/draw/Drawable.h"

// Pictures are measured in canvas units; this many of them make one world unit, the width of a bubble.
constexpr float kCanvasUnitsPerWorldUnit = 58;

// A picture in the world, centred on its object.
class SpriteRenderer : public Visual {
public:
    explicit SpriteRenderer(const Sprite* sprite = nullptr) : sprite(sprite) {}
    explicit SpriteRenderer(std::string_view spriteName);

    // A new child of `parent` that shows the picture.
    static SpriteRenderer& Create(Object& parent, std::string_view spriteName, Vec3 localPosition = {});

    Rect Area() const override;
    Rect WorldBounds() const { return Owner().LocalToWorld().Bounds(Area()); }
    void Draw(Painter& painter) override;

    // Nothing is drawn without one.
    const Sprite* sprite;
    // In world units. When set, the picture is stretched to it, nine-sliced if it has a border.
    Vec2 size{0};
    bool flipX = false;
    bool flipY = false;
    Blend blend = Blend::Normal;
};
