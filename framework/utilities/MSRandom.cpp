/*
 * Each draw steps the seed and returns 15 of its bits, so equal seeds give equal sequences.
 */
#include "framework/utilities/MSRandom.h"

#include "engine/World.h"
#include "engine/services/Device.h"

namespace Brindle {
namespace {

constexpr std::uint64_t kMultiplier = 214013;
constexpr std::uint64_t kIncrement = 2531011;
constexpr int kDroppedBits = 16;
constexpr int kLargestDraw = 0x7FFF;

}  // namespace

MSRandom::MSRandom() : seed(World::GetDevice().UnixTime()) {}

int MSRandom::Next() {
    // Unsigned arithmetic lets the product wrap. From seed 0 the new seed is 2531011, and the draw
    // is 38.
    seed = static_cast<std::int64_t>(static_cast<std::uint64_t>(seed) * kMultiplier + kIncrement);
    return static_cast<int>((seed >> kDroppedBits) & kLargestDraw);
}

int MSRandom::Next(int min, int max) {
    // Drawn before the range is checked, so an empty range moves the sequence on as well.
    const std::int64_t draw = RandomTable();
    return max > min ? min + static_cast<int>(draw % (std::int64_t{max} - min)) : min;
}

}  // namespace Brindle
