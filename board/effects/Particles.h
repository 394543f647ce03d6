#pragma once

#include "engine/draw/ParticleSystem.h"

// The ingredients from which the board's effects are mixed. Lengths are in bubble widths.
namespace Particles {

using Range = ParticleStyle::Range;
using Sprites = std::vector<std::string_view>;
using Colors = std::vector<Color>;

constexpr Range kAnyAngle{0, 360};
// With `alignToMotion`, for a picture that is drawn pointing up: its tip leads, or it trails behind.
constexpr Range kTipFirst{-90};
constexpr Range kTipLast{90};

// Lays one more kind of particle over those that the effect has.
void Add(Object& effect, ParticleStyle style);

// Bright versions of the bubbles' colours.
Colors Rainbow();

// One picture that grows from one size to another as it fades.
ParticleStyle Bloom(std::string_view sprite, Colors colors, float fromSize, float toSize, float life);
// A short flash of light.
ParticleStyle Glow(Color color, float size, float life = 0.25f);
// Solid bits that are thrown up, tumble and fall.
ParticleStyle Debris(Sprites sprites, int count, Range size, Range speed = {3, 7});
// Drops that fly with their tails behind them and fall.
ParticleStyle Drops(Sprites sprites, Colors colors, int count, Range size, Range speed);
// Hot streaks that shoot outward and die at once.
ParticleStyle Sparks(Colors colors, int count, Range speed = {7, 14});
// Twinkles that drift apart and hang in the air.
ParticleStyle Glitter(Sprites sprites, Colors colors, int count, Range speed = {1.5f, 5});
// Clouds that billow out and thin away.
ParticleStyle Puffs(std::string_view sprite, Colors colors, int count, Range size,
                    Range speed = {1.5f, 3.5f});
// A burning fuse, without end.
ParticleStyle Fizzle();

// The same, starting later.
ParticleStyle After(float delay, ParticleStyle style);

}  // namespace Particles
