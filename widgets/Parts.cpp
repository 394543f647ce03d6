/*
 * Assembles ready-made interface pieces under a given parent, keeping no state between calls.
 * Composite pieces nest: the outer image or group is created first and the rest go under its
 * object, at offsets from its centre. Some functions answer that outer object, while Ribbon,
 * ProgressBar and Badge answer the inner part that a caller goes on changing. ExtraMoves builds on
 * Shine, and Shine on Group and Picture.
 */
#include "widgets/Parts.h"

#include "engine/draw/ParticleSystem.h"
#include "framework/effects/AnimateShine.h"
#include "framework/effects/ScaleUpDownAnimation.h"
#include "widgets/Theme.h"

Object& Parts::Group(Object& parent, std::string name, Vec2 position) {
    return UiRect::Create(parent, std::move(name), position).Owner();
}

Image& Parts::Picture(Object& parent, std::string_view sprite, Vec2 position, float size) {
    Image& image = Image::Create(parent, sprite, position, Vec2(size));
    image.preserveAspect = true;
    return image;
}

Image& Parts::Veil(Object& parent) {
    auto& veil = UiRect::Create(parent, "veil").Stretch().Owner().Add<Image>();
    veil.color = Theme::kVeil;
    veil.SetPointerTarget(true);
    return veil;
}

Object& Parts::Panel(Object& parent, Vec2 position, Vec2 size) {
    return Image::Create(parent, "panel", position, size).Owner();
}

Label& Parts::Ribbon(Object& parent, std::string_view title, Vec2 position, float width) {
    constexpr float kHeight = 110;
    constexpr float kTail = 76;
    Object& ribbon = Image::Create(parent, "ribbon", position, {width, kHeight}).Owner();
    // Both tails are kept clear of the title: a ribbon 600 wide leaves it 448. The width must
    // exceed 152 to leave any room.
    return Label::Create(ribbon, title, Theme::kTitle, {0, 12}, {width - 2 * kTail, 72});
}

Object& Parts::Well(Object& parent, Vec2 position, Vec2 size) {
    return Image::Create(parent, "panel_inset", position, size).Owner();
}

Image& Parts::ProgressBar(Object& parent, Vec2 position, Vec2 size, std::string_view fill,
                          std::string_view track) {
    // Both images get one scale, taken from the track alone: a bar 30 high whose track prefers 60
    // gives 0.5.
    Image& trackImage = Image::Create(parent, track, position, size);
    Image& fillImage = Image::Create(trackImage.Owner(), fill, {}, size);
    // The ends stay round at any height.
    trackImage.borderScale = fillImage.borderScale = size.y / trackImage.PreferredSize().y;
    return fillImage;
}

Label& Parts::Badge(Object& parent, std::string_view text, Vec2 position, float width) {
    Object& pill = Image::Create(parent, "badge", position, {width, 34}).Owner();
    // The default width of 44 leaves 34 for the text, so longer ones need a wider pill.
    return Label::Create(pill, text, {.size = 23}, {0, 1}, {width - 10, 30});
}

Object& Parts::AlertDot(Object& parent, Vec2 position) {
    Object& dot = Image::Create(parent, "alert_dot", position).Owner();
    dot.Add<Brindle::ScaleUpDownAnimation>();
    return dot;
}

Object& Parts::Shine(Object& parent, Vec2 position, float size) {
    Object& shine = Group(parent, "shine", position);
    Picture(shine, "glow", {}, size).color = Theme::kGold.WithAlpha(0.7f);
    Image& rays = Picture(shine, "rays", {}, size);
    rays.color = Theme::kGold;
    // Only the rays are animated; the glow behind them has no animation of its own.
    rays.Owner().Add<Brindle::AnimateShine>();
    return shine;
}

Object& Parts::ExtraMoves(Object& parent, int count, Vec2 position, float size) {
    // At size 100 the shine is 190 across, the picture sits 10 left of centre, and the count is
    // set at size 52, centred at (54, -25).
    Object& moves = Shine(parent, position, 1.9f * size);
    Picture(moves, "item_moves", {-0.1f * size, 0}, size);
    Label::Create(moves, std::to_string(count), Theme::kTitle.Sized(0.52f * size),
                  Vec2(0.54f, -0.25f) * size);
    return moves;
}

ParticleSystem& Parts::Sparkles(Object& parent, Vec2 position, float reach) {
    // Start radius and speed grow with the reach, but sparkle size and life do not: a reach of 100
    // gives a radius of 20 and speeds from 200 to 400. Enabling the object plays nothing; the
    // caller has to start each burst.
    return Group(parent, "sparkles", position)
        .Add<ParticleSystem>(ParticleStyle{
            .sprites = {"sparkle"},
            .colors = {Theme::kGold, Color::White(), Color::Hex(0xffa531)},
            .burst = 14,
            .radius = reach * 0.2f,
            .speed = {reach * 2, reach * 4},
            .drag = 4,
            .life = {0.4f, 0.7f},
            .size = {18, 38},
            .endScale = 0.4f,
            .spin = {-200, 200},
            .playOnEnable = false,
        });
}
