/*
 * Builds particle styles from a few numbers and attaches them to an effect's object. Each recipe
 * returns a plain style by value, so a caller can change single fields before handing it to Add,
 * which makes a particle system of it. Fields that a recipe leaves out keep the defaults of
 * ParticleStyle.
 */
#include "board/effects/Particles.h"

#include "engine/core/Object.h"

namespace Particles {

namespace {

constexpr float kGravity = 22;
constexpr float kLightDepth = -0.01f;

}  // namespace

// Each additive style gets a child of its own, so an effect may have several named "Light". Other
// styles go straight onto the effect's object.
void Add(Object& effect, ParticleStyle style) {
    // At a depth of its own, the light of a whole chain of effects is drawn in one batch.
    Object& holder = style.blend == Blend::Additive ? effect.AddChild("Light", {0, 0, kLightDepth}) : effect;
    holder.Add<ParticleSystem>(std::move(style));
}

// The order is that of the rainbow, not that of the colour codes in kPopColors, so a code is no
// index into it.
Colors Rainbow() {
    return {Color::Hex(0xff5a52), Color::Hex(0xffa53a), Color::Hex(0xffe649),
            Color::Hex(0x74ec48), Color::Hex(0x45d7ff), Color::Hex(0xf06bff)};
}

// The end size is kept as a ratio: from 1.1 to 2.3 gives an endScale of about 2.09. So fromSize
// must not be zero.
ParticleStyle Bloom(std::string_view sprite, Colors colors, float fromSize, float toSize, float life) {
    return {.sprites = {sprite},
            .colors = std::move(colors),
            .burst = 1,
            .life = life,
            .size = fromSize,
            .endScale = toSize / fromSize,
            .rotation = kAnyAngle,
            .fadeOut = 0.6f};
}

// Starts at 0.6 of the size given: a glow of 2.8 grows from 1.68 to 2.8. Being additive, it lands
// on the light's depth in Add.
ParticleStyle Glow(Color color, float size, float life) {
    ParticleStyle style = Bloom("fx_glow", {color}, size * 0.6f, size, life);
    style.blend = Blend::Additive;
    style.fadeOut = 1;
    return style;
}

ParticleStyle Debris(Sprites sprites, int count, Range size, Range speed) {
    return {.sprites = std::move(sprites),
            .burst = count,
            .radius = {0.1f, 0.4f},
            .direction = {-30, 210},
            .speed = speed,
            .gravity = kGravity,
            .drag = 1,
            .life = {0.6f, 0.95f},
            .size = size,
            .endScale = 0.8f,
            .rotation = kAnyAngle,
            .spin = {-480, 480},
            .fadeOut = 0.3f};
}

// Gravity is 22 * 0.7 = 15.4, so drops fall more slowly than debris. An empty colour list leaves
// them to the effect's tint.
ParticleStyle Drops(Sprites sprites, Colors colors, int count, Range size, Range speed) {
    return {.sprites = std::move(sprites),
            .colors = std::move(colors),
            .burst = count,
            .radius = {0.25f, 0.45f},
            .speed = speed,
            .gravity = kGravity * 0.7f,
            .drag = 3,
            .life = {0.4f, 0.7f},
            .size = size,
            .endScale = 0.55f,
            .rotation = kTipLast,
            .alignToMotion = true,
            .fadeOut = 0.3f};
}

// Drag and a life of at most 0.42 seconds stop the streaks soon after their fast start. One that
// flies up, at 90 degrees, is turned by 90 - 90 = 0 and stays upright.
ParticleStyle Sparks(Colors colors, int count, Range speed) {
    return {.sprites = {"fx_streak"},
            .colors = std::move(colors),
            .burst = count,
            .radius = 0.3f,
            .speed = speed,
            .gravity = 6,
            .drag = 5,
            .life = {0.2f, 0.42f},
            .size = {0.12f, 0.2f},
            .endScale = 0.3f,
            .rotation = kTipFirst,
            .alignToMotion = true};
}

// Strong drag with hardly any gravity makes the twinkles slow down and hover instead of dropping.
ParticleStyle Glitter(Sprites sprites, Colors colors, int count, Range speed) {
    return {.sprites = std::move(sprites),
            .colors = std::move(colors),
            .burst = count,
            .radius = {0.1f, 0.45f},
            .speed = speed,
            .gravity = 1,
            .drag = 3.5f,
            .life = {0.5f, 0.9f},
            .size = {0.28f, 0.52f},
            .endScale = 0.35f,
            .rotation = kAnyAngle,
            .spin = {-200, 200}};
}

ParticleStyle Puffs(std::string_view sprite, Colors colors, int count, Range size, Range speed) {
    return {.sprites = {sprite},
            .colors = std::move(colors),
            .burst = count,
            .radius = {0.1f, 0.3f},
            .speed = speed,
            .gravity = -1.2f,
            .drag = 4,
            .life = {0.5f, 0.85f},
            .size = size,
            .endScale = 1.6f,
            .rotation = {-25, 25},
            .spin = {-40, 40},
            .fadeOut = 0.75f};
}

// With a rate and neither burst nor duration it keeps burning until its owner goes. At 22 a second
// and about 0.25 seconds of life, some five or six sparks show at a time.
ParticleStyle Fizzle() {
    return {.sprites = {"fx_spark"},
            .colors = {Color::Hex(0xfff3a6), Color::Hex(0xffb23c), Color::White()},
            .rate = 22,
            .speed = {0.2f, 1.3f},
            .life = {0.18f, 0.32f},
            .size = {0.22f, 0.42f},
            .endScale = 0.3f,
            .rotation = kAnyAngle};
}

// Replaces any delay that the style already has; the two are not added.
ParticleStyle After(float delay, ParticleStyle style) {
    style.delay = delay;
    return style;
}

}  // namespace Particles
