/*
 * Builds a rocket with two animator states and moves its body by a pure function of the state's
 * time. While idle it bobs on the bubble that carries it. LaunchFrom detaches it, starts the
 * flight state and sets the object to be destroyed when that state ends. The owner stays where it
 * was launched; only the body below it travels, taking fuse and exhaust along.
 */
#include "board/bubble/Rocket.h"

#include "board/effects/Particles.h"
#include "engine/World.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"

namespace {

constexpr float kIdleTime = 1.2f;
constexpr float kBob = 0.04f;
// Serves both as the length of the flight state and as the time until the rocket is destroyed, so
// the two cannot drift apart.
constexpr float kFlightTime = 1;
// It draws back for a moment, and then keeps pace with the pops along its line.
constexpr float kWindUpTime = 0.16f;
constexpr float kWindUpDistance = 0.25f;
constexpr float kSpeed = 25.5f;
constexpr float kLaunchDepth = 5;
// In flight it stays in front of the pops that it causes.
constexpr float kFlightDepth = -10;
constexpr float kBodyScale = 0.9f;
constexpr Vec3 kNozzle{0, -0.52f, 0.01f};

}  // namespace

void Rocket::OnCreate() {
    body = SpriteRenderer::Create(Owner(), "icon_firecracker").Owner();
    body->SetScale(kBodyScale);
    // A node of its own, so that the poses can switch the flight's particles on and off while the
    // fuse keeps burning.
    exhaust = body->AddChild("Exhaust", kNozzle);
    if (World::HasPicture()) AddFire();

    animator = Owner().Add<Animator>();
    animator->AddState(
        std::string(kIdle), kIdleTime, [this](float t) { PoseIdle(t); }, true);
    animator->AddState(std::string(kPlay), kFlightTime, [this](float t) { PoseFlying(t); });
}

void Rocket::AddFire() {
    using namespace Particles;
    Add(body->AddChild("Fuse", kNozzle), Fizzle());
    Add(*exhaust, {.sprites = {"fx_smoke"},
                   .colors = {Color::Hex(0xfff1e0, 0.6f), Color::Hex(0xd9c8ff, 0.5f)},
                   .rate = 90,
                   .box = {0.1f, 0.5f},
                   .speed = {0.2f, 1},
                   .life = {0.3f, 0.5f},
                   .size = {0.4f, 0.6f},
                   .endScale = 2,
                   .rotation = kAnyAngle,
                   .fadeOut = 0.8f,
                   .leftBehind = true});
    Add(*exhaust, {.sprites = {"fx_spark", "fx_star", "fx_confetti"},
                   .colors = Rainbow(),
                   .rate = 160,
                   .box = {0.2f, 0.5f},
                   .speed = {1, 4.5f},
                   .gravity = 6,
                   .drag = 2,
                   .life = {0.35f, 0.6f},
                   .size = {0.2f, 0.42f},
                   .rotation = kAnyAngle,
                   .spin = {-400, 400},
                   .leftBehind = true});
    // Directions near 270 degrees point down, away from the nose, with 8 degrees of spread to each
    // side.
    Add(*exhaust, {.sprites = {"fx_flame"},
                   .rate = 60,
                   .radius = 0.35f,
                   .direction = {262, 278},
                   .speed = {3, 6},
                   .life = 0.14f,
                   .size = {0.6f, 0.8f},
                   .endScale = 0.5f,
                   .rotation = 180});
}

void Rocket::LaunchFrom(const Object& bubble) {
    Tween::KillAll(Owner());
    // The parent comes first, because the bubble's local position only holds within the bubble's
    // own parent.
    Owner().SetParent(bubble.Parent());
    Owner().SetLocalPosition(bubble.LocalPosition() - Vec3(0, 0, kLaunchDepth));
    Owner().SetScale(bubble.Scale());
    animator->Play(kPlay);
    EndAfter(kFlightTime, Ending::Destroyed);
}

void Rocket::PoseIdle(float t) {
    exhaust->SetActive(false);
    body->SetLocalPosition({0, kBob * DirectionOf(360 * t).y, 0});
}

void Rocket::PoseFlying(float t) {
    const float seconds = t * kFlightTime;
    // Runs from 0 to 1 during the wind-up and then stays at 1, so the drawn-back distance remains
    // subtracted.
    const float windUp = std::min(seconds / kWindUpTime, 1.0f);
    exhaust->SetActive(true);
    // At 0.08 seconds the body is at -0.125, half drawn back; at 0.5 seconds it is at 25.5 * 0.34
    // - 0.25 = 8.42.
    body->SetLocalPosition(
        {0, kSpeed * std::max(seconds - kWindUpTime, 0.0f) - kWindUpDistance * windUp, kFlightDepth});
}
