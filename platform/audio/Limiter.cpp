#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace {

// From half volume back to full in about a quarter of a second of stereo.
constexpr float kRecoveryPerSample = 2e-5f;

}  // namespace

void Limiter::Apply(std::span<float> samples) {
    for (float& sample : samples) {
        gain = std::min(gain + kRecoveryPerSample, 1.0f);
        if (std::abs(sample) * gain > kCeiling) gain = kCeiling / std::abs(sample);
        sample *= gain;
    }
}
