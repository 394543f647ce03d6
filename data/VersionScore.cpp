/*
 * Folds the first three parts into one number from left to right and ignores further parts.
 */
#include "data/VersionScore.h"

#include <cstdint>
#include <utility>

#include "engine/util/Text.h"

std::optional<int> VersionScore(std::string_view version) {
    constexpr std::size_t kParts = 3;
    constexpr int kPartWeight = 100;
    const std::vector<std::string_view> parts = Text::Split(version, '.');
    if (parts.size() < kParts) return std::nullopt;
    // Wide enough for three `int` parts, so the range test below sees the true score. "1.4.8" goes
    // 1, 104, 10408.
    std::int64_t score = 0;
    for (std::size_t i = 0; i < kParts; ++i) {
        const std::optional<int> part = Text::ToNumber<int>(parts[i]);
        if (!part) return std::nullopt;
        score = score * kPartWeight + *part;
    }
    if (!std::in_range<int>(score)) return std::nullopt;
    return static_cast<int>(score);
}
