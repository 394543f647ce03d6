/*
 * Gives each world two streams from one seed, the second seeded with its complement, so cosmetic
 * draws leave the game's sequence alone. An empty integer range uses up no draw; the float
 * overload takes one even then.
 */
#include "engine/core/Random.h"

#include "engine/World.h"

namespace {

struct Sources {
    Random game{World::Current().Setup().seed};
    Random cosmetic{~World::Current().Setup().seed};
};

}  // namespace

Random& Random::Game() {
    return World::Local<Sources>().game;
}

Random& Random::Cosmetic() {
    return World::Local<Sources>().cosmetic;
}

// A counter put through a strong mix, so that neighbouring seeds give unrelated draws.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits, because the full int range spans 4294967295, which an int cannot
    // hold.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    constexpr int kMantissaBits = 24;
    // The top 24 bits fit a float exactly, so `unit` reaches at most 16777215/16777216.
    const float unit = static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
    return min + (max - min) * unit;
}
