#pragma once

#include <cstdint>

namespace Brindle {

// A linear congruential generator whose draws run from 0 to 32767.
class MSRandom {
public:
    // Seeded with the seconds since the start of 1970.
    MSRandom();
    explicit MSRandom(std::int64_t seed) : seed(seed) {}

    std::int64_t Seed() const { return seed; }
    void SetSeed(std::int64_t value) { seed = value; }

    int Next();
    // Up to but not including `max`; the lower end when the range is empty.
    int Next(int max) { return Next(0, max); }
    int Next(int min, int max);
    std::int64_t RandomTable() { return Next(); }

private:
    std::int64_t seed;
};

}  // namespace Brindle
