/*
 * Brings particles to life, moves them, and draws them. Play looks up the sprites and arms the
 * emission; each LateUpdate then ages the living, drops the dead and turns the time passed into
 * births, which Emit carries out. All systems of a world share one count of live particles:
 * whatever adds to or removes from the list must change that count too, or the budget drifts.
 */
#include "engine/draw/ParticleSystem.h"

#include <utility>

#include "engine/World.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/draw/Painter.h"
#include "engine/motion/Ease.h"

namespace {

// All the particles alive in the world.
struct LiveParticles {
    int count = 0;
};

// How many of the `wanted` particles the budget grants, with `alive` particles in the world.
int Granted(int wanted, int alive) {
    if (alive <= ParticleSystem::kFullUpTo) return wanted;
    constexpr int kScaled = ParticleSystem::kBudget - ParticleSystem::kFullUpTo;
    // With 2500 alive, 40 wanted become 40 * 500 / 1000 = 20. From 3000 on there is no room and
    // the floor alone counts, so the budget can be exceeded a little.
    const int room = std::max(ParticleSystem::kBudget - alive, 0);
    return std::max(wanted * room / kScaled, std::min(wanted, ParticleSystem::kFewestPerBurst));
}

float Roll(Random& random, ParticleStyle::Range range) {
    return random.Range(range.min, range.max);
}

float Opacity(const ParticleStyle& style, float t) {
    const float rising = style.fadeIn > 0 ? t / style.fadeIn : 1;
    const float falling = style.fadeOut > 0 ? (1 - t) / style.fadeOut : 1;
    return std::min({rising, falling, 1.0f});
}

// The way the sprite's right side points: turned by `rotation` from the right, or from the direction of
// flight when `alongFlight`.
Vec2 HeadingOf(Vec2 velocity, float rotation, bool alongFlight) {
    const Vec2 turn = DirectionOf(rotation);
    const float speed = glm::length(velocity);
    // A particle at rest has no direction of flight, and dividing by its speed would spoil the
    // vector.
    if (!alongFlight || speed <= 0) return turn;
    const Vec2 flight = velocity / speed;
    // Multiplied as complex numbers, two unit vectors add their angles.
    return {flight.x * turn.x - flight.y * turn.y, flight.x * turn.y + flight.y * turn.x};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleStyle style) : style(std::move(style)) {}

void ParticleSystem::Play() {
    emitting = World::HasPicture() && !style.sprites.empty();
    pictures.clear();
    if (emitting)
        for (const std::string_view name : style.sprites) pictures.push_back(Resources::GetSprite(name));
    burstDue = true;
    // The delay is time below zero: LateUpdate emits nothing until this has climbed to 0.
    elapsed = -style.delay;
    owed = 0;
}

void ParticleSystem::Clear() {
    // Must come before the list is emptied, while Count still tells how many to give back.
    World::Local<LiveParticles>().count -= Count();
    particles.clear();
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
    // Decay by a power makes the loss from drag the same however the time is cut into frames.
    const float kept = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept - Vec2(0, style.gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    World::Local<LiveParticles>().count -= static_cast<int>(
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; }));

    elapsed += seconds;
    if (!emitting || elapsed < 0) return;
    // Fractions of a particle carry over: a rate of 30 at 60 frames a second owes 0.5 a frame, so
    // one is born every second frame.
    owed += style.rate * seconds;
    const int due = static_cast<int>(owed);
    owed -= static_cast<float>(due);
    Emit(due + (std::exchange(burstDue, false) ? style.burst : 0));
    // Without a rate, the emission ends here once the burst is out.
    emitting = style.rate > 0 && (style.duration == 0 || elapsed < style.duration);
}

void ParticleSystem::Emit(int wanted) {
    if (wanted == 0) return;
    int& alive = World::Local<LiveParticles>().count;
    const int count = Granted(wanted, alive);
    Random& random = Random::Cosmetic();
    // Particles left behind are kept in world units from birth, the others in the object's own;
    // Draw chooses its space by the same flag.
    const Affine space = style.leftBehind ? Owner().LocalToWorld() : Affine();
    // A burst comes in at once, while a steady flow still grows the list by steps.
    if (const std::size_t wanted = particles.size() + static_cast<std::size_t>(count);
        wanted > particles.capacity())
        particles.reserve(std::max(wanted, 2 * particles.capacity()));
    for (int i = 0; i < count; ++i) {
        const Sprite* sprite = random.Pick(pictures);
        // A missing sprite uses up its birth but is not counted as alive.
        if (!sprite) continue;
        const Vec2 direction = DirectionOf(Roll(random, style.direction));
        const Vec2 inBox{Roll(random, {-0.5f, 0.5f}), Roll(random, {-0.5f, 0.5f})};
        particles.push_back({
            .sprite = sprite,
            .color = style.colors.empty() ? Color::White() : random.Pick(style.colors),
            .position = space(direction * Roll(random, style.radius) + inBox * style.box),
            .velocity = space.Vector(direction * Roll(random, style.speed)),
            .size = Roll(random, style.size) * glm::length(space.x),
            .rotation = Roll(random, style.rotation),
            .spin = Roll(random, style.spin),
            .life = Roll(random, style.life),
            .age = 0,
        });
        ++alive;
    }
}

void ParticleSystem::Draw(Painter& painter) {
    if (style.leftBehind) painter.UseWorldSpace();
    for (const Particle& particle : particles) {
        const float t = particle.age / particle.life;
        const float half = 0.5f * particle.size * Lerp(1.0f, style.endScale, Evaluate(Ease::OutQuad, t));
        const float aspect = particle.sprite->size.y / particle.sprite->size.x;
        // However it is turned, the sprite reaches no further than this from its centre. Most of those that
        // are out of view are dropped here, before their turn is worked out.
        if (!painter.MayBeInView(particle.position, std::abs(half) * (1 + aspect))) continue;
        const Vec2 right = half * HeadingOf(particle.velocity, particle.rotation, style.alignToMotion);
        // `right` after a quarter turn, scaled to the sprite's height.
        const Vec2 up = Vec2(-right.y, right.x) * aspect;
        const Color tint = particle.color * color.WithAlpha(color.a * Opacity(style, t));
        painter.QuadAround(particle.position, right, up, particle.sprite->region, tint, style.blend);
    }
}
