#include "engine/draw/SpriteRenderer.h"

#include "engine/core/Resources.h"
#include "engine/draw/NineSlice.h"

SpriteRenderer::SpriteRenderer(std::string_view spriteName) : sprite(Resources::GetSprite(spriteName)) {}

SpriteRenderer& SpriteRenderer::Create(Object& parent, std::string_view spriteName, Vec3 localPosition) {
    return parent.AddChild(std::string(spriteName), localPosition).Add<SpriteRenderer>(spriteName);
}

Rect SpriteRenderer::Area() const {
    if (!sprite) return {};
    return Rect::Around({}, size == Vec2(0) ? sprite->size / kCanvasUnitsPerWorldUnit : size);
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    Sprite shown = *sprite;
    if (flipX) {
        std::swap(shown.region.uv.min.x, shown.region.uv.max.x);
        std::swap(shown.border.left, shown.border.right);
    }
    if (flipY) {
        std::swap(shown.region.uv.min.y, shown.region.uv.max.y);
        std::swap(shown.border.top, shown.border.bottom);
    }
    if (size == Vec2(0))
        painter.Quad(Area(), shown.region, color, blend);
    else
        DrawNineSliced(painter, shown, Area(), color, 1 / kCanvasUnitsPerWorldUnit, blend);
}
