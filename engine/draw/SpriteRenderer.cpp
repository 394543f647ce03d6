/*
 * Draws one sprite centred on its object, at its natural size or stretched to `size`. Draw and
 * WorldBounds both start from Area, so the bounds follow what is drawn.
 */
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
    // Flips change this copy, since the sprite itself is only pointed to and is const.
    Sprite shown = *sprite;
    // Its opaque part turns over with it.
    const auto mirror = [&shown](int axis) {
        const Rect opaque = shown.opaque;
        // In a width of 100, an opaque span from 10 to 40 becomes 60 to 90. Both ends are worked
        // out from the saved copy, as the first assignment overwrites one of them.
        shown.opaque.min[axis] = shown.size[axis] - opaque.max[axis];
        shown.opaque.max[axis] = shown.size[axis] - opaque.min[axis];
    };
    if (flipX) {
        std::swap(shown.region.uv.min.x, shown.region.uv.max.x);
        std::swap(shown.border.left, shown.border.right);
        mirror(0);
    }
    if (flipY) {
        std::swap(shown.region.uv.min.y, shown.region.uv.max.y);
        std::swap(shown.border.top, shown.border.bottom);
        mirror(1);
    }
    if (size == Vec2(0))
        painter.Quad(Area(), shown.region, color, blend);
    else
        DrawNineSliced(painter, shown, Area(), color, 1 / kCanvasUnitsPerWorldUnit, blend);
}
