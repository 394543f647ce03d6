#include "board/bubble/IdleLooks.h"

#include "board/effects/Particles.h"
#include "engine/core/Object.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Animator.h"

namespace IdleLooks {

namespace {

// A picture that turns and throbs for ever.
struct Loop {
    std::string_view sprite;
    Color color;
    float seconds = 1;
    // Both for each round of the loop. Turns are counter-clockwise.
    int turns = 0;
    int throbs = 0;
    // How much of its size and of its opacity a throb takes away.
    float shrink = 0;
    float dim = 0;
};

void Add(Object& look, Loop loop, float depth = 0) {
    SpriteRenderer& picture = SpriteRenderer::Create(look, loop.sprite, {0, 0, depth});
    const auto pose = [&picture, loop](float t) {
        const float throb = 0.5f - 0.5f * DirectionOf(360 * t * static_cast<float>(loop.throbs)).x;
        picture.Owner().SetRotation(360 * t * static_cast<float>(loop.turns));
        picture.Owner().SetScale(1 - loop.shrink * throb);
        picture.color = loop.color.WithAlpha(loop.color.a * (1 - loop.dim * throb));
    };
    picture.Owner().Add<Animator>().AddState("idle", loop.seconds, pose, true);
}

// The look of a booster hangs a unit in front of its ball. The halo goes back to just behind the ball, where
// it still lies over the neighbours.
void AddHalo(Object& look, Color color, float seconds) {
    constexpr float kBehindBall = 0.97f;
    Add(look, {"ready_glow", color, seconds, 0, 1, 0.14f, 0.45f}, kBehindBall);
}

}  // namespace

void ReadyShock(Object& look) {
    AddHalo(look, Color::Hex(0x7fe6ff), 1.2f);
    Add(look, {"ready_shock", Color::White(), 3, 1, 13, 0.06f, 0.7f});
}

void ReadyBomb(Object& look) {
    constexpr Vec3 kFuseTip{24 / kCanvasUnitsPerWorldUnit, 31 / kCanvasUnitsPerWorldUnit, 0};
    AddHalo(look, Color::Hex(0xffa53c), 0.9f);
    Particles::Add(look.AddChild("Fuse", kFuseTip), Particles::Fizzle());
}

void ReadyRainbow(Object& look) {
    AddHalo(look, Color::White(), 1.4f);
    Add(look, {"ready_rainbow", Color::White(), 5, -1, 4, 0.08f, 0.2f});
}

void SunIdle(Object& look) {
    Add(look, {"sun_rays", Color::White(), 14, -1, 8, 0.1f, 0.25f});
}

void Whitehole(Object& look) {
    Add(look, {"whitehole_swirl", Color::White(), 2.6f, -1});
}

void Whitehole2(Object& look) {
    Add(look, {"whitehole2_swirl", Color::White(), 1.3f, -1, 2, 0.12f, 0.15f});
}

}  // namespace IdleLooks
