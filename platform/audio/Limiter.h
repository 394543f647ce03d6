#pragma once

#include <span>

// Keeps the mix from clipping when many sounds fall together: it turns down at once and comes back slowly.
// A mix that is quiet enough passes unchanged.
class Limiter {
public:
    static constexpr float kCeiling = 0.9f;

    // The samples of all channels, interleaved; they share one gain.
    void Apply(std::span<float> samples);

private:
    float gain = 1;
};
