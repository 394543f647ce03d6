#pragma once

#include <cstdint>

#include "engine/core/Random.h"

// Tuning and checking draw from separate streams, so a check never replays what a level was tuned on.
enum class SeedUse : std::uint64_t { Tuning, Checking };

// The seed of one catalogue entry. It does not depend on the others, or on which thread comes to it.
inline std::uint64_t SeedFor(SeedUse use, std::uint64_t runSeed, std::uint64_t entry) {
    return Random(Random(runSeed).Next() + 2 * entry + static_cast<std::uint64_t>(use)).Next();
}
