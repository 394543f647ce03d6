/*
 * Flattens the way into straight pieces and stores, for each point, the length walked up to it. At
 * turns a fraction into a length and searches for the piece that holds it, which makes the speed
 * even.
 */
#include "engine/motion/Curve.h"

#include "engine/core/Color.h"

namespace {

constexpr int kSmoothSteps = 12;

// The cubic from `from` to `to` whose tangents point from each end's one neighbour to its other.
Vec3 Spline(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 leaving = from + (to - before) / 6.0f;
    const Vec3 arriving = to - (after - from) / 6.0f;
    const Vec3 middle = Lerp(leaving, arriving, t);
    return Lerp(Lerp(Lerp(from, leaving, t), middle, t), Lerp(middle, Lerp(arriving, to, t), t), t);
}

}  // namespace

Curve::Curve(const std::vector<Vec3>& waypoints, bool smooth) : points{waypoints.front()}, distances{0} {
    const int last = static_cast<int>(waypoints.size()) - 1;
    // The first and last points stand in for their own missing neighbours.
    const auto at = [&](int index) { return waypoints[std::clamp(index, 0, last)]; };
    const int steps = smooth ? kSmoothSteps : 1;
    for (int leg = 0; leg < last; ++leg) {
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const Vec3 point = Spline(at(leg - 1), at(leg), at(leg + 1), at(leg + 2), t);
            // Length is measured in x and y only, so a change in z does not affect the speed.
            distances.push_back(distances.back() + glm::distance(Vec2(points.back()), Vec2(point)));
            points.push_back(point);
        }
    }
}

Vec3 Curve::At(float fraction) const {
    const float distance = std::max(fraction, 0.0f) * distances.back();
    // The first point beyond the distance, so the divisor below is not zero even where waypoints
    // repeat. For distances 0, 3 and 10, a fraction of 0.5 gives 5, `next` 2 and `t` 2/7.
    const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == points.size()) return points.back();
    const float t = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    return Lerp(points[next - 1], points[next], t);
}
