#pragma once

#include <string_view>

#include "engine/draw/DrawList.h"
#include "engine/ui/Graphic.h"

// A picture stretched over its rectangle, nine-sliced when the sprite has a border; a plain colour without
// one.
class Image : public Graphic {
public:
    enum class Fill { FromLeft, FromBottom, Clockwise };

    explicit Image(const Sprite* sprite = nullptr) : sprite(sprite) {}
    explicit Image(std::string_view spriteName);

    // A new child of `parent`, named after the sprite; of the sprite's own size unless one is given.
    static Image& Create(Object& parent, std::string_view spriteName, Vec2 position = {}, Vec2 size = {});

    void SetSprite(std::string_view name);
    Tween FillTo(float amount, float duration);

    Vec2 PreferredSize() override;
    void Draw(Painter& painter) override;

    const Sprite* sprite;
    // Fits the picture into the rectangle without distorting it.
    bool preserveAspect = false;
    float borderScale = 1;
    // How much of it shows. A nine-sliced picture is shortened, keeping its round ends; any other is cut off.
    float fillAmount = 1;
    Fill fill = Fill::FromLeft;
    Blend blend = Blend::Normal;

private:
    void Paint(Painter& painter, Vec2 offset, Color tint) const;
};
