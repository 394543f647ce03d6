/*
 * Mixes the looks of pops, bursts and special blasts from the particle recipes. Each function runs
 * once, when its effect's object is created, and adds its layers in turn, later ones over earlier
 * ones. A layer with an empty colour list takes the tint given at showing; the others keep their
 * own colours. A layer has to finish within the lifetime in the effect's row in BubbleEffect.cpp
 * if it is not to be cut off.
 */
#include "board/effects/EffectLooks.h"
#include "board/effects/Particles.h"
#include "board/grid/GridLayout.h"
#include "engine/core/Object.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Ease.h"

namespace EffectLooks {

using namespace Particles;

namespace {

constexpr Color kWhite = Color::White();
constexpr Color kEmber = Color::Hex(0xff8a2b);
constexpr Color kGold = Color::Hex(0xffd84a);
constexpr Color kPaleGold = Color::Hex(0xfff4b8);
constexpr Color kSoot = Color::Hex(0x4a3a5c, 0.75f);
constexpr Color kElectric = Color::Hex(0x5fdcff);

// The whole span and one cell more. It is fixed to kLevelLayout; BubbleEffect::Show scales the
// effect for other boards.
constexpr float kLineLength = 2 * kLevelLayout.HalfSpan() + kLevelLayout.sizeX;

// Tiny bubbles that wobble upward after everything else has fallen.
ParticleStyle Fizz(int count) {
    return {.sprites = {"fx_bubble"},
            .colors = {kWhite.WithAlpha(0.9f)},
            .burst = count,
            .radius = {0.1f, 0.45f},
            .speed = {0.5f, 2.5f},
            .gravity = -5,
            .drag = 3.5f,
            .life = {0.5f, 0.9f},
            .size = {0.14f, 0.32f},
            .endScale = 1.2f};
}

// A band of light along the line, which swells at once and then thins to nothing.
void AddBeam(Object& effect, Color color, float thickness) {
    constexpr float kBeamTime = 0.55f;
    constexpr float kSwellShare = 0.15f;
    // Slightly farther away than the effect's particles, which therefore draw in front of the
    // beam.
    SpriteRenderer& beam = SpriteRenderer::Create(effect, "fx_beam", {0, 0, 0.01f});
    beam.size = {kLineLength, thickness};
    beam.color = color;
    // The animator sits on the beam's own object, so the reference that the lambda holds lasts as
    // long as the animator does.
    beam.Owner().Add<Animator>().AddState("play", kBeamTime, [&beam](float t) {
        // Full after 0.15 of the time, about 0.08 seconds. Halfway there, at t = 0.075, swell is
        // 0.5: the length is already 1 - 0.5^3 = 0.875 of its full measure, the thickness about
        // half. By t = 0.5 the thickness is down to 1 - 0.5^3 = 0.875, and at t = 1 it is zero.
        const float swell = std::min(t / kSwellShare, 1.0f);
        beam.Owner().SetScale({Evaluate(Ease::OutCubic, swell), swell * (1 - Evaluate(Ease::InCubic, t))});
    });
}

}  // namespace

void MatchAnimation(Object& effect) {
    ParticleStyle glow = Glow(kWhite, 2.8f, 0.32f);
    // Glow asks for a colour, so the list is emptied afterwards to let the flash take the bubble's
    // tint, as the pop and the spray do.
    glow.colors.clear();
    Add(effect, glow);
    Add(effect, Bloom("fx_pop", {}, 1.1f, 2.3f, 0.32f));
    Add(effect, Bloom("fx_ring", {kWhite.WithAlpha(0.9f)}, 0.9f, 1.9f, 0.24f));
    // As light, even the deep red and blue stand out against the night sky.
    ParticleStyle spray = Drops({"fx_star", "fx_shell", "fx_bubble"}, {}, 8, {0.3f, 0.5f}, {4, 8.5f});
    spray.blend = Blend::Additive;
    Add(effect, spray);
    Add(effect, Glitter({"fx_spark"}, {kWhite, kPaleGold}, 3, {3, 6.5f}));
    Add(effect, Fizz(3));
}

// Both layers have colours of their own, so a tint changes nothing here.
void RainbowMatchAnimation(Object& effect) {
    Add(effect, Bloom("fx_rainbow_ring", {kWhite}, 0.9f, 2, 0.3f));
    Add(effect, Glitter({"fx_star", "fx_spark"}, Rainbow(), 9, {3, 7}));
}

void DropAnimation(Object& effect) {
    Add(effect, Bloom("fx_ring", {kWhite.WithAlpha(0.55f)}, 0.9f, 1.7f, 0.28f));
    Add(effect, Fizz(4));
}

void PaintMatchEffect(Object& effect) {
    // A Bloom is a single still picture; the fields changed below make it seven splats that shoot
    // out and are braked hard.
    ParticleStyle splats = Bloom("fx_splash", Rainbow(), 0.7f, 1.3f, 0.55f);
    splats.burst = 7;
    splats.radius = 0.3f;
    splats.speed = {5, 8};
    splats.drag = 9;
    Add(effect, Bloom("fx_splash", {kWhite}, 1.2f, 2.6f, 0.3f));
    Add(effect, splats);
    Add(effect, Drops({"fx_droplet"}, Rainbow(), 18, {0.26f, 0.44f}, {5, 11}));
}

void WhiteBubbleFill(Object& effect) {
    Add(effect, {.sprites = {"fx_fill"},
                 .burst = 1,
                 .life = 0.74f,
                 .size = 0.2f,
                 .endScale = 5.5f,
                 .fadeOut = 0.12f});
    Add(effect, Glitter({"fx_spark"}, {}, 5, {1.5f, 3}));
}

void BurningBig(Object& effect) {
    ParticleStyle fire = Puffs("fireball01", {kWhite}, 12, {1.2f, 1.8f}, {4, 11});
    fire.drag = 6;
    fire.life = {0.3f, 0.55f};
    fire.fadeOut = 0.5f;
    // Added before the fire so that it lies beneath, and started later so that the flames are seen
    // first.
    Add(effect, After(0.08f, Puffs("fx_smoke", {kSoot}, 10, {1.3f, 2}, {4, 9})));
    Add(effect, fire);
    Add(effect, Bloom("fx_ring", {kPaleGold}, 1.5f, 7.5f, 0.4f));
    Add(effect, Bloom("fx_flash", {kPaleGold}, 3, 6, 0.22f));
    Add(effect, Sparks({kGold, kEmber, kPaleGold}, 26, {12, 26}));
    // Grows to 8 across, so 4 to each side, which is just the kReach of PassingItem.cpp. With a
    // larger glow, a blast outside the view could be skipped although its edge would show.
    Add(effect, Glow(kEmber, 8, 0.45f));
}

void BurningSmall(Object& effect) {
    Add(effect, After(0.1f, Puffs("fx_smoke", {kSoot}, 1, {0.7f, 0.9f}, {0.5f, 1.5f})));
    Add(effect, {.sprites = {"fx_flame"},
                 .burst = 3,
                 .radius = {0, 0.35f},
                 .speed = {0, 1},
                 .gravity = -7,
                 .life = {0.35f, 0.6f},
                 .size = {0.5f, 0.75f},
                 .endScale = 0.35f,
                 .rotation = {-15, 15}});
    Add(effect, Glitter({"fx_spark"}, {kGold, kEmber}, 2));
}

void SunPang(Object& effect) {
    constexpr int kRays = 12;
    Add(effect, Bloom("sun_rays", {kEmber.WithAlpha(0.8f)}, 2, 5, 0.45f));
    // Each ray is a system of its own, since it needs an exact direction: ray 0 points to 0
    // degrees, ray 1 to 30, ray 3 to 90. Even rays fly at 8 and odd ones at 5, which makes a star
    // of long and short points. The count has to be even, or two fast rays would meet where the
    // circle closes.
    for (int ray = 0; ray < kRays; ++ray) {
        Add(effect, {.sprites = {"fx_sun_ray"},
                     .burst = 1,
                     .radius = 0.6f,
                     .direction = 360.0f * static_cast<float>(ray) / kRays,
                     .speed = ray % 2 ? 5.0f : 8.0f,
                     .drag = 5,
                     .life = 0.42f,
                     .size = 0.42f,
                     .endScale = 0.6f,
                     .rotation = kTipFirst,
                     .alignToMotion = true});
    }
    Add(effect, Bloom("fx_ring", {kGold}, 1, 4, 0.38f));
    Add(effect, Glitter({"fx_star", "fx_spark"}, {kGold, kPaleGold}, 12, {4, 9}));
    Add(effect, Glow(kEmber.WithAlpha(0.7f), 5, 0.4f));
}

void LineBurster(Object& effect) {
    AddBeam(effect, kElectric.WithAlpha(0.65f), 1.9f);
    // The white core is less than a third as thick as the coloured band around it.
    AddBeam(effect, kWhite, 0.55f);
    Add(effect, {.sprites = {"fx_bolt"},
                 .burst = 5,
                 .rate = 60,
                 .duration = 0.36f,
                 .box = {kLineLength - 2, 0.4f},
                 .life = 0.1f,
                 .size = {2.2f, 3.2f},
                 .rotation = {-8, 8}});
    ParticleStyle sparks = Glitter({"fx_spark"}, {kElectric, kWhite}, 30, {2, 6});
    // Spreads the sparks over the whole line instead of letting them burst from the middle.
    sparks.box = {kLineLength, 0};
    Add(effect, sparks);
}

}  // namespace EffectLooks
