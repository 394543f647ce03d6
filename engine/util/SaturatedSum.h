#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// For counts that may come from a file: a sum that stops at the ends of `int` instead of overflowing.
constexpr int SaturatedSum(int count, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(count + amount, Limits::min(), Limits::max()));
}
