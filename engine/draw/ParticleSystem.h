#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/Drawable.h"

// How particles are born and how they age. Lengths are in the units of the system's object: world units on
// the board, canvas units in a dialog.
struct ParticleStyle {
    // Each particle draws its own value.
    struct Range {
        constexpr Range(float value = 0) : min(value), max(value) {}
        constexpr Range(float min, float max) : min(min), max(max) {}
        float min;
        float max;
    };

    // Each particle takes one of the sprites and, if there are any, one of the colours.
    std::vector<std::string_view> sprites;
    std::vector<Color> colors;
    Blend blend = Blend::Normal;

    // Seconds after Play; then `burst` particles at once, and `rate` a second for `duration` (0 is for ever).
    float delay = 0;
    int burst = 0;
    float rate = 0;
    float duration = 0;

    // Born this far from the centre along their direction, and anywhere in a box of this size.
    Range radius;
    Vec2 box{0};
    Range direction{0, 360};
    Range speed;
    // Downward acceleration, and how quickly speed is lost (the share per second, continuously).
    float gravity = 0;
    float drag = 0;
    Range life{0.5f};

    // The sprite's width at birth, and the factor that it has eased to at death.
    Range size{1};
    float endScale = 1;
    Range rotation;
    Range spin;
    // Turns the sprite's right side into the direction of flight.
    bool alignToMotion = false;
    // The shares of its life in which it fades in and out.
    float fadeIn = 0;
    float fadeOut = 0.4f;

    // Particles stay where they were born when the object moves on.
    bool leftBehind = false;
    bool playOnEnable = true;
};

// Sparks, shards and drops. `color` tints them all. It does nothing in a world without a picture.
//
// The systems of a world share a budget of live particles, so that a screenful of blasts at once costs little
// more than the eye can tell apart. Bursts come in full while no more than `kFullUpTo` particles are alive,
// which ordinary play never nears; beyond that they shrink with the room left in the budget, but never below
// a few each, so that every blast still shows its own.
class ParticleSystem : public Visual {
public:
    static constexpr int kFullUpTo = 2000;
    static constexpr int kBudget = 3000;
    static constexpr int kFewestPerBurst = 3;

    explicit ParticleSystem(ParticleStyle style);

    // Starts the emission anew; particles that are alive go on.
    void Play();
    void Stop() { emitting = false; }
    void Clear();
    int Count() const { return static_cast<int>(particles.size()); }

    void Draw(Painter& painter) override;

    ParticleStyle style;

private:
    struct Particle {
        const Sprite* sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float life;
        float age;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Emit(int wanted);

    // The style's sprites, found once for all the particles that Play brings; null for one that is missing.
    std::vector<const Sprite*> pictures;
    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float elapsed = 0;
    float owed = 0;
};
