#include "engine/ui/scroll/ScrollMotion.h"

namespace ScrollMotion {
namespace {

constexpr float kRubberFactor = 0.55f;
constexpr float kVelocityBlendRate = 10;
constexpr float kSlowestSpeed = 1;
constexpr float kShortestSmoothTime = 0.0001f;
// A spring that is this near and slow has arrived; by itself it would creep on for ever.
constexpr float kArrival = 0.01f;
// Edges that are this near are level, whatever rounding says.
constexpr float kRounding = 0.001f;

// Lengths are positive where an edge of the content has come into the view. The first edge wins.
float PullBack(float firstGap, float secondGap) {
    if (firstGap > kRounding) return -firstGap;
    return secondGap > kRounding ? secondGap : 0;
}

}  // namespace

Vec2 OutOfBounds(const Rect& content, const Rect& view) {
    return {PullBack(content.min.x - view.min.x, view.max.x - content.max.x),
            -PullBack(view.max.y - content.max.y, content.min.y - view.min.y)};
}

float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float shown = (1 - 1 / (std::abs(overStretching) * kRubberFactor / viewSize + 1)) * viewSize;
    return std::copysign(shown, overStretching);
}

State Spring(State state, float target, float smoothTime, float seconds) {
    const float omega = 2 / std::max(kShortestSmoothTime, smoothTime);
    const float x = omega * seconds;
    // A cheap stand-in for exp(-x).
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float before = state.position - target;
    const float push = (state.velocity + omega * before) * seconds;
    const float after = (before + push) * decay;
    const float velocity = (state.velocity - omega * push) * decay;

    const bool arrived = std::abs(after) < kArrival && std::abs(velocity) < kSlowestSpeed;
    if (arrived || before * after < 0) return {target, 0};
    return {target + after, velocity};
}

State Coast(State state, float decelerationRate, float seconds) {
    const float velocity = state.velocity * std::pow(decelerationRate, seconds);
    if (std::abs(velocity) < kSlowestSpeed) return {state.position, 0};
    return {state.position + velocity * seconds, velocity};
}

Vec2 TrackVelocity(Vec2 velocity, Vec2 moved, float seconds) {
    if (seconds <= 0) return velocity;
    return glm::mix(velocity, moved / seconds, std::min(seconds * kVelocityBlendRate, 1.0f));
}

}  // namespace ScrollMotion
