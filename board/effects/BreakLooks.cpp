/*
 * Builds the particle looks for things that break on the board. Each public function receives an
 * empty effect object and adds a few layers to it, mostly from shared styles such as Bloom, Debris
 * and Glitter. Where a style does not quite fit, the function takes a copy, changes some fields
 * and adds that. Nothing is kept between calls, so the looks do not depend on one another.
 */
#include "board/effects/EffectLooks.h"
#include "board/effects/Particles.h"

namespace EffectLooks {

using namespace Particles;

namespace {

// As a tint, white leaves a picture in its own colours.
constexpr Color kWhite = Color::White();
constexpr Color kSteel = Color::Hex(0xdfe8f5);
constexpr Color kHotMetal = Color::Hex(0xffb347);
constexpr Color kBrass = Color::Hex(0xffdd6b);
constexpr Color kFrost = Color::Hex(0xc9f3ff);
constexpr Color kNebula = Color::Hex(0xb583ff);
constexpr Color kStarlight = Color::Hex(0x9be9ff);

// Sharp things that fly straight out in every direction.
ParticleStyle Shrapnel(std::string_view sprite, int count, Range size, Range speed) {
    // The pieces start on a ring of radius 0.35 and point along their path, so the sprite has to
    // be turned tip first. The drag brakes them soon after the burst.
    return {.sprites = {sprite},
            .burst = count,
            .radius = 0.35f,
            .speed = speed,
            .gravity = 4,
            .drag = 3,
            .life = {0.45f, 0.65f},
            .size = size,
            .rotation = kTipFirst,
            .alignToMotion = true,
            .fadeOut = 0.3f};
}

// Wisps that whirl: inward from a distance when the speed is negative.
ParticleStyle Whirl(Colors colors, int count, float radius, Range speed, float life) {
    // The sign of the speed decides the direction: positive wisps leave the ring, negative ones
    // run to its middle. There is no drag, so speed times life is the distance covered.
    return {.sprites = {"fx_wisp"},
            .colors = std::move(colors),
            .burst = count,
            .radius = radius,
            .speed = speed,
            .life = life,
            .size = {0.55f, 0.8f},
            .endScale = 0.4f,
            .rotation = kAnyAngle,
            .spin = {-900, -600},
            .fadeIn = 0.15f};
}

}  // namespace

void ChainCracker(Object& effect) {
    Add(effect, Debris({"fx_chain_link"}, 6, {0.38f, 0.5f}));
    Add(effect, Sparks({kSteel, kWhite}, 5));
}

void CloudCracker(Object& effect) {
    Add(effect, Puffs("fx_cloud_puff", {kWhite}, 8, {0.45f, 0.7f}, {2.5f, 5}));
}

void HoneyCrash(Object& effect) {
    ParticleStyle drips = Drops({"fx_honey_drop"}, {kWhite}, 11, {0.28f, 0.48f}, {2.5f, 6.5f});
    // Strong drag and a longer life make the drops burst out fast and then hang, as something
    // thick would.
    drips.drag = 5;
    drips.life = {0.65f, 0.95f};
    Add(effect, Bloom("fx_splash", {Color::Hex(0xffb21e)}, 1.1f, 1.9f, 0.4f));
    Add(effect, drips);
    Add(effect, Debris({"fx_honeycomb"}, 3, {0.36f, 0.48f}, {3, 5}));
}

// Serves both an ice cover that breaks and an ice bubble that is popped.
void IceCracker(Object& effect) {
    Add(effect, Bloom("fx_flash", {kFrost}, 1.2f, 2.2f, 0.18f));
    Add(effect, Debris({"fx_ice_shard1", "fx_ice_shard2"}, 9, {0.28f, 0.48f}, {3.5f, 8}));
    ParticleStyle snow = Glitter({"fx_snowflake"}, {kWhite}, 5);
    // The flakes outlive the shards and sink slowly, so they are the last thing to be seen.
    snow.gravity = 3;
    snow.life = {0.9f, 1.4f};
    snow.endScale = 0.7f;
    Add(effect, snow);
}

void InkCrash(Object& effect) {
    Add(effect, Bloom("fx_ink_splat", {kWhite}, 1.1f, 1.9f, 0.36f));
    Add(effect, Drops({"fx_ink_drop"}, {kWhite}, 12, {0.24f, 0.42f}, {4, 9}));
}

// Shared by both sizes of iron.
void IronCrash(Object& effect) {
    Add(effect, Puffs("fx_smoke", {Color::Hex(0x9aa3bd, 0.8f)}, 2, {0.7f, 1}));
    Add(effect, Debris({"fx_iron_plate"}, 3, {0.5f, 0.7f}, {2, 4.5f}));
    Add(effect, Debris({"fx_iron_bolt"}, 3, {0.26f, 0.36f}, {5, 9}));
    Add(effect, Sparks({kHotMetal, kBrass}, 7));
}

void LockCrash(Object& effect) {
    ParticleStyle shackle = Debris({"fx_lock_shackle"}, 1, 0.6f, 8);
    // The shackle is thrown upwards, within 20 degrees of vertical, while the bars scatter.
    shackle.direction = {70, 110};
    Add(effect, Bloom("fx_ring", {kBrass}, 0.9f, 2, 0.28f));
    Add(effect, Debris({"fx_lock_bar"}, 5, {0.2f, 0.28f}));
    Add(effect, shackle);
    Add(effect, Glitter({"fx_spark"}, {kBrass, kWhite}, 5));
}

void MetalCrash(Object& effect) {
    Add(effect, Bloom("fx_ring", {kSteel}, 0.9f, 2.4f, 0.22f));
    // A second, smaller ring follows 0.07 seconds after the first, like an echo of the blow.
    Add(effect, After(0.07f, Bloom("fx_ring", {kSteel}, 0.7f, 1.7f, 0.22f)));
    Add(effect, Debris({"fx_metal_shard"}, 6, {0.36f, 0.54f}));
    Add(effect, Debris({"fx_rivet"}, 6, {0.16f, 0.22f}, {6, 10}));
    Add(effect, Glow(kWhite, 2, 0.18f));
}

void OctopusballoonPiece(Object& effect) {
    ParticleStyle scraps = Debris({"fx_balloon_scrap"}, 7, {0.32f, 0.5f}, {5, 9});
    // More drag and a longer life than the other layers let the scraps flutter down after the pop.
    scraps.gravity = 7;
    scraps.drag = 4.5f;
    scraps.life = {0.8f, 1.1f};
    Add(effect, Drops({"fx_ink_drop"}, {kWhite}, 8, {0.24f, 0.36f}, {5, 8}));
    Add(effect, Bloom("fx_pop", {kWhite}, 1.2f, 2.6f, 0.25f));
    Add(effect, Debris({"fx_tentacle"}, 4, {0.36f, 0.46f}, {2, 5}));
    Add(effect, scraps);
}

void ShurikenCrash(Object& effect) {
    ParticleStyle blades = Shrapnel("fx_blade", 6, {0.4f, 0.5f}, {6, 9});
    // The blades whirl as they fly, unlike the spikes of SpikeCrash, which keep their tips
    // forward.
    blades.spin = 1400;
    Add(effect, Bloom("fx_flash", {kSteel}, 1, 2, 0.15f));
    Add(effect, blades);
    Add(effect, Sparks({kStarlight, kWhite}, 6));
}

void SpaceDustCrash(Object& effect) {
    Add(effect, Puffs("fx_smoke", {kNebula.WithAlpha(0.7f), Color::Hex(0x6f6bff, 0.6f)}, 5, {0.5f, 0.8f}));
    Add(effect, Glitter({"fx_stardust"}, {kWhite}, 14, {2, 6}));
}

void SpikeCrash(Object& effect) {
    Add(effect, Bloom("fx_pop", {Color::Hex(0xff6b7d)}, 1, 2, 0.25f));
    Add(effect, Shrapnel("fx_spike", 11, {0.26f, 0.34f}, {7, 11}));
}

void SpinnerCrash(Object& effect) {
    // Uses the spinner's frame itself as a bloom, so that it seems to grow, turn and dissolve
    // while its teeth fly off.
    ParticleStyle frame = Bloom("iron_spinner", {kWhite}, 1.3f, 2.2f, 0.32f);
    frame.spin = -900;
    Add(effect, frame);
    Add(effect, Debris({"fx_gear_tooth"}, 8, {0.28f, 0.4f}, {5, 8}));
    Add(effect, Sparks({kBrass, kHotMetal}, 6));
}

void StoneCrash(Object& effect) {
    Add(effect, Puffs("fx_smoke", {Color::Hex(0xf0dcc0), Color::Hex(0xc9b29a)}, 4, {0.55f, 0.85f}));
    Add(effect, Debris({"fx_stone_chip1", "fx_stone_chip2"}, 9, {0.24f, 0.56f}, {3, 7}));
}

// It collapses on itself and goes out with a flash.
void WhiteholeCrash(Object& effect) {
    constexpr float kCollapseTime = 0.25f;
    // The end size is below the start size, so this bloom shrinks. Its life is the delay of the
    // flash below, and the two must stay equal for the flash to come as the hole vanishes.
    ParticleStyle hole = Bloom("whitehole", {kWhite}, 1.1f, 0.1f, kCollapseTime);
    hole.spin = -1000;
    // Stays opaque to the end, so that it disappears by shrinking alone.
    hole.fadeOut = 0;
    Add(effect, hole);
    // At speed -5 the wisps cover 1.25 units in 0.25 seconds, and so almost reach the middle from
    // their radius of 1.3 as the flash begins.
    Add(effect, Whirl({kWhite, kStarlight}, 9, 1.3f, -5, kCollapseTime));
    Add(effect, After(kCollapseTime, Bloom("fx_flash", {kWhite}, 0.8f, 2.6f, 0.25f)));
    Add(effect, After(kCollapseTime, Glitter({"fx_spark"}, {kWhite, kStarlight}, 8, {3, 7})));
}

// It unwinds, and lets go of the dust that it held.
void Whitehole2Crash(Object& effect) {
    // Grows where the other white hole shrinks, so the two kinds can be told apart as they break.
    ParticleStyle swirl = Bloom("whitehole2_swirl", {kWhite}, 1.1f, 2.8f, 0.45f);
    swirl.spin = -700;
    Add(effect, swirl);
    // The speeds are positive here: in 0.55 seconds the wisps go from radius 0.3 out to between
    // 1.4 and about 2.2.
    Add(effect, Whirl({kNebula, Color::Hex(0xff9bea)}, 8, 0.3f, {2, 3.5f}, 0.55f));
    Add(effect, Glitter({"fx_stardust"}, {kWhite}, 6, {4, 7}));
    Add(effect, Glow(kNebula, 3, 0.35f));
}

}  // namespace EffectLooks
