/*
 * Draws a sprite or a plain colour over a rectangle, in whole or in part. `Draw` paints once for
 * each live shadow and then once for the picture, so shadows lie beneath. `Paint` works out the
 * area and the share that shows, then picks one of three ways: a clock sector, nine slices or a
 * plain box. Fractions of the area run from its lower left throughout.
 */
#include "engine/ui/Image.h"

#include "engine/World.h"
#include "engine/core/Resources.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Painter.h"
#include "engine/ui/Shadow.h"

namespace {

Vec2 BorderSize(const Sprite& sprite) {
    return {sprite.border.left + sprite.border.right, sprite.border.top + sprite.border.bottom};
}

// Never shorter than its two ends, which would be squashed.
Rect Shortened(const Rect& area, Vec2 extent, Vec2 ends) {
    // With ends of 20 in an area 100 wide, a tenth is drawn 20 wide rather than 10; in an area
    // only 15 wide it stops at 15.
    return {area.min, glm::max(area.At(extent), glm::min(area.min + ends, area.max))};
}

Rect FitInside(const Rect& area, Vec2 shape) {
    const Vec2 ratio = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::min(ratio.x, ratio.y));
}

// Where a clock's hand meets the edge of the unit square, `turns` after twelve.
Vec2 HandTip(float turns) {
    const Vec2 direction = DirectionOf(90 - 360 * turns);
    // Dividing by the longer side pushes the tip from the circle out to the square: an eighth of a
    // turn gives the corner (1, 1).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

// Draws parts of a picture, given in fractions of it from its lower left.
struct Cutout {
    Painter& painter;
    Rect area;
    TextureRegion region;
    Color color;
    Blend blend;

    Painter::Corner At(Vec2 fraction) const {
        // The region's vertical fraction runs the other way, hence the flip.
        return {area.At(fraction), region.uv.At({fraction.x, 1 - fraction.y}), color};
    }

    void Box(Vec2 extent) const {
        painter.Quad({At({0, 0}), At({extent.x, 0}), At(extent), At({0, extent.y})}, region.texture, blend);
    }

    void Sector(float turns) const {
        constexpr float kQuarter = 0.25f;
        for (int quarter = 0; quarter * kQuarter < turns; ++quarter) {
            const float start = quarter * kQuarter;
            // Each quad spans up to a quarter turn by way of the square's corner. At 0.3 turns the
            // second one starts at 0.25, and its corner and end both fall on 0.3, leaving a
            // triangle.
            const float corner = std::min(turns, start + kQuarter / 2);
            const float end = std::min(turns, start + kQuarter);
            painter.Quad({At(Anchor::kCenter), At(HandTip(start)), At(HandTip(corner)), At(HandTip(end))},
                         region.texture, blend);
        }
    }
};

}  // namespace

Image::Image(std::string_view spriteName) : sprite(Resources::GetSprite(spriteName)) {}

Image& Image::Create(Object& parent, std::string_view spriteName, Vec2 position, Vec2 size) {
    UiRect& rect = UiRect::Create(parent, std::string(spriteName), position, size);
    Image& image = rect.Owner().Add<Image>(spriteName);
    if (size == Vec2(0)) rect.SetSize(image.PreferredSize());
    return image;
}

void Image::SetSprite(std::string_view name) {
    sprite = Resources::GetSprite(name);
}

Tween Image::FillTo(float amount, float duration) {
    return Tween::Value(Owner(), fillAmount, amount, duration, [this](float value) { fillAmount = value; });
}

Vec2 Image::PreferredSize() {
    return sprite ? sprite->size : Vec2(0);
}

void Image::Draw(Painter& painter) {
    if (!(fillAmount > 0)) return;
    const Color tint = color * StateTint();
    Shadow::ForEachOn(Owner(), [&](const Shadow& shadow) {
        Paint(painter, shadow.effectDistance, shadow.ColorUnder(tint));
    });
    Paint(painter, {0, 0}, tint);
}

void Image::Paint(Painter& painter, Vec2 offset, Color tint) const {
    Rect area = sprite && preserveAspect ? FitInside(Area(), sprite->size) : Area();
    area = {area.min + offset, area.max + offset};
    // Tests the shifted area, so a shadow can still be drawn when its picture is out of view.
    if (!painter.IsInView(area)) return;

    const float amount = std::min(fillAmount, 1.0f);
    const Cutout cutout{painter, area, sprite ? sprite->region : World::GetGraphics().White(), tint, blend};
    // `Clockwise` takes the second form too, but uses it only at an amount of 1, when it is the
    // whole.
    const Vec2 extent = fill == Fill::FromLeft ? Vec2(amount, 1) : Vec2(1, amount);
    if (fill == Fill::Clockwise && amount < 1)
        cutout.Sector(amount);
    else if (sprite && BorderSize(*sprite) != Vec2(0))
        DrawNineSliced(painter, *sprite, Shortened(area, extent, BorderSize(*sprite) * borderScale), tint,
                       borderScale, blend);
    else
        cutout.Box(extent);

    if (fill == Fill::Clockwise && amount < 1) return;
    if (!sprite)
        painter.Cover(Rect{area.min, area.At(extent)}, tint, blend);
    else if (BorderSize(*sprite) == Vec2(0) && sprite->opaque.Size().x > 0)
        painter.Cover({area.At(glm::min(sprite->opaque.min / sprite->size, extent)),
                       area.At(glm::min(sprite->opaque.max / sprite->size, extent))},
                      tint, blend);
}
