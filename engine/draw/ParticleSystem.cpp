#include "engine/draw/ParticleSystem.h"

#include <utility>

#include "engine/World.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/draw/Painter.h"
#include "engine/motion/Ease.h"

namespace {

float Roll(ParticleStyle::Range range) {
    return Random::Cosmetic().Range(range.min, range.max);
}

float Opacity(const ParticleStyle& style, float t) {
    const float rising = style.fadeIn > 0 ? t / style.fadeIn : 1;
    const float falling = style.fadeOut > 0 ? (1 - t) / style.fadeOut : 1;
    return std::min({rising, falling, 1.0f});
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleStyle style) : style(std::move(style)) {}

void ParticleSystem::Play() {
    emitting = World::HasPicture() && !style.sprites.empty();
    burstDue = true;
    elapsed = -style.delay;
    owed = 0;
}

void ParticleSystem::OnEnable() {
    if (style.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::LateUpdate() {
    if (!emitting && particles.empty()) return;
    const float seconds = World::DeltaTime();
    const float kept = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept - Vec2(0, style.gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    elapsed += seconds;
    if (!emitting || elapsed < 0) return;
    owed += style.rate * seconds;
    const int due = static_cast<int>(owed);
    owed -= static_cast<float>(due);
    Emit(due + (std::exchange(burstDue, false) ? style.burst : 0));
    emitting = style.rate > 0 && (style.duration == 0 || elapsed < style.duration);
}

void ParticleSystem::Emit(int count) {
    if (count == 0) return;
    Random& random = Random::Cosmetic();
    const Affine space = style.leftBehind ? Owner().LocalToWorld() : Affine();
    for (int i = 0; i < count; ++i) {
        const Sprite* sprite = Resources::GetSprite(random.Pick(style.sprites));
        if (!sprite) continue;
        const Vec2 direction = DirectionOf(Roll(style.direction));
        const Vec2 inBox{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
        particles.push_back({
            .sprite = sprite,
            .color = style.colors.empty() ? Color::White() : random.Pick(style.colors),
            .position = space(direction * Roll(style.radius) + inBox * style.box),
            .velocity = space.Vector(direction * Roll(style.speed)),
            .size = Roll(style.size) * glm::length(space.x),
            .rotation = Roll(style.rotation),
            .spin = Roll(style.spin),
            .life = Roll(style.life),
            .age = 0,
        });
    }
}

void ParticleSystem::Draw(Painter& painter) {
    if (style.leftBehind) painter.UseWorldSpace();
    for (const Particle& particle : particles) {
        const float t = particle.age / particle.life;
        const float half = 0.5f * particle.size * Lerp(1.0f, style.endScale, Evaluate(Ease::OutQuad, t));
        const Vec2 center = particle.position;
        const Vec2 right =
            half * DirectionOf(particle.rotation + (style.alignToMotion ? AngleOf(particle.velocity) : 0));
        const Vec2 up = Vec2(-right.y, right.x) * (particle.sprite->size.y / particle.sprite->size.x);
        if (!painter.IsInView(Rect::Around(center, 2.0f * (glm::abs(right) + glm::abs(up))))) continue;
        const Color tint = particle.color * color.WithAlpha(color.a * Opacity(style, t));
        const Rect& uv = particle.sprite->region.uv;
        painter.Quad({{{center - right - up, uv.At({0, 1}), tint},
                       {center + right - up, uv.max, tint},
                       {center + right + up, uv.At({1, 0}), tint},
                       {center - right + up, uv.min, tint}}},
                     particle.sprite->region.texture, style.blend);
    }
}
