/*
 * Maps linear progress to eased progress, one formula per ease. Evaluate settles both ends first,
 * so a formula such as OutElastic need not land exactly on 1.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Makes a "back" ease pass its mark by a tenth.
constexpr float kOvershoot = 1.70158f;

// Falls to about -0.1 near t = 0.42 before it climbs to 1.
float InBack(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and then three hops, each half as long as what came before.
float OutBounce(float t) {
    constexpr float kFalls = 2.75f;
    float x = t * kFalls;
    if (x < 1) return x * x;
    x -= 1;
    float half = 0.5f;
    // Takes off whole hops until `x` lies within the current one; the bound on `half` stops at the
    // third. For t = 0.8, `x` goes from 2.2 to 1.2 to 0.2 with `half` at 0.25, which gives 0.94.
    for (; x > 2 * half && half > 0.125f; half /= 2) x -= 2 * half;
    return 1 - half * half + (x - half) * (x - half);
}

float OutElastic(float t) {
    constexpr float kPeriod = 0.3f;
    constexpr float kDamping = 10;
    // The swing around 1 halves with every tenth of `t`. At t = 0.15, half a period in, the result
    // is about 1.35.
    return 1 - std::exp2(-kDamping * t) * std::cos(2 * kPi * t / kPeriod);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InBack: return InBack(t);
        // An "out" ease is its "in" ease turned around: 1 - f(1 - t).
        case Ease::OutBack: return 1 - InBack(rest);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return OutElastic(t);
    }
    return t;
}
