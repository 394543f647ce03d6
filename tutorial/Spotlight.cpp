/*
 * Darkens its area except for a round light over one control, with a gold ring around it and a
 * bobbing arrow beside it. PointAt chooses the control, and Follow places the light and the arrow
 * over it, again in every LateUpdate, since the control may move. Draw builds the veil and the
 * ring from the light's place and size, so Follow has to come first.
 */
#include "tutorial/Spotlight.h"

#include "engine/World.h"
#include "engine/draw/Painter.h"
#include "engine/input/Collider.h"
#include "framework/effects/PositionUpDownAnimation.h"
#include "widgets/GameButton.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

constexpr int kSegments = 64;
// The light reaches this far beyond the longer side of its control.
constexpr float kMargin = 12;
constexpr float kRingWidth = 4;
constexpr float kGlowWidth = 22;
// Smooths the ring's edges.
constexpr float kFeather = 1.5f;
constexpr Color kGlow = Theme::kGold.WithAlpha(0.4f);

constexpr float kArrowGap = 42;
constexpr Vec3 kArrowBob{0, 16, 0};
constexpr float kArrowBobTime = 0.45f;
constexpr float kRightDownTilt = 45;

// Takes the control's rectangle if it has one, and otherwise the area of its collider, and turns
// it into screen coordinates.
Rect ScreenBounds(const Object& control) {
    Rect area;
    if (const UiRect* rect = control.GetRect())
        area = rect->Area();
    else if (const Collider* collider = control.Get<Collider>())
        area = collider->Area();
    return DrawState::Of(control).LocalToScreen().Bounds(area);
}

}  // namespace

Spotlight& Spotlight::Create(Object& parent, ButtonAction tap) {
    auto& spotlight = UiRect::Create(parent, "spotlight").Stretch().Owner().Add<Spotlight>();
    spotlight.color = Theme::kVeil;
    spotlight.SetPointerTarget(true);
    // The light is a button of its own that carries `tap`. Follow lays it over the target.
    spotlight.light = GameButton::Picture(spotlight.Owner(), std::move(tap), {}, {}, {}).GetRect();
    // Three nested objects share the work: the pivot sits at the light's centre and turns, the
    // rest keeps the distance, and the arrow bobs. The pivot hangs on the parent and not on the
    // spotlight, so hiding the spotlight does not hide it.
    spotlight.arrowPivot = parent.AddChild("pointer");
    spotlight.arrowRest = spotlight.arrowPivot->AddChild("rest");
    Image::Create(*spotlight.arrowRest, "arrow")
        .Owner()
        .Add<Brindle::PositionUpDownAnimation>(Vec3(0), kArrowBob, kArrowBobTime);
    spotlight.PointAt(nullptr);
    return spotlight;
}

void Spotlight::PointAt(Object* control, Arrow arrow) {
    target = control;
    arrowPivot->SetRotation(arrow == Arrow::RightDown ? kRightDownTilt : 0);
    // Done at once, so that no frame shows the light at its former place.
    Follow();
}

void Spotlight::RaiseArrow() {
    arrowPivot->SetParent(Owner().Parent());
}

void Spotlight::LateUpdate() {
    Follow();
}

void Spotlight::OnDisable() {
    Graphic::OnDisable();
    // The arrow is no child of the spotlight and has to be hidden here. It may also be gone
    // already.
    if (arrowPivot) arrowPivot->SetActive(false);
}

void Spotlight::Follow() {
    const bool isLit = target;
    light->Owner().SetActive(isLit);
    arrowPivot->SetActive(isLit);
    if (!isLit) return;

    // Goes by way of the screen, because the control may hang elsewhere in the tree, with another
    // position and scale.
    const Rect bounds = DrawState::Of(Owner()).LocalToScreen().Inverse().Bounds(ScreenBounds(*target));
    // A control of 100 by 60 gets a radius of 50 + 12 = 62. The light is then 124 wide, and the
    // arrow rests 62 + 42 = 104 from its centre.
    const float radius = std::max(bounds.Size().x, bounds.Size().y) / 2 + kMargin;
    light->SetAnchoredPosition(bounds.Center()).SetSize(Vec2(2 * radius));
    arrowPivot->SetLocalPosition({bounds.Center(), 0});
    arrowRest->SetLocalPosition({0, radius + kArrowGap, 0});
}

void Spotlight::Draw(Painter& painter) {
    // With nothing to point at, the whole area is veiled.
    if (!target) {
        painter.Quad(Area(), World::GetGraphics().White(), color);
        return;
    }
    const float radius = light->Size().x / 2;
    const float rim = radius + kRingWidth;
    // Twice the diagonal reaches past every corner wherever in the area the light stands.
    const float beyondScreen = 2 * glm::length(Area().Size());
    // The veil comes first and the ring is painted over its inner edge. For a radius of 62, gold
    // fades in from 60.5 to 62, is full up to 66, turns into the glow by 67.5 and has faded out at
    // 88. Neighbouring bands share their edge colour, so no step shows.
    DrawBand(painter, radius, color, beyondScreen, color);
    DrawBand(painter, radius - kFeather, Theme::kGold.WithAlpha(0), radius, Theme::kGold);
    DrawBand(painter, radius, Theme::kGold, rim, Theme::kGold);
    DrawBand(painter, rim, Theme::kGold, rim + kFeather, kGlow);
    DrawBand(painter, rim + kFeather, kGlow, rim + kGlowWidth, kGlow.WithAlpha(0));
}

void Spotlight::DrawBand(Painter& painter, float inner, Color innerColor, float outer,
                         Color outerColor) const {
    const TextureRegion white = World::GetGraphics().White();
    const auto corner = [&](int segment, float radius, Color tint) {
        // The remainder makes corner 64 the same as corner 0, so the ring closes without a gap.
        // One segment spans 5.625 degrees.
        const Vec2 direction = DirectionOf(360.0f * static_cast<float>(segment % kSegments) / kSegments);
        return Painter::Corner{light->AnchoredPosition() + direction * radius, white.uv.Center(), tint};
    };
    for (int i = 0; i < kSegments; ++i)
        painter.Quad({corner(i, inner, innerColor), corner(i, outer, outerColor),
                      corner(i + 1, outer, outerColor), corner(i + 1, inner, innerColor)},
                     white.texture);
}
