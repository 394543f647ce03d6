#pragma once

#include <vector>

#include "engine/core/Math.h"

// A way through a list of points that can be walked at even speed.
class Curve {
public:
    // At least one point. `smooth` bends the way through them instead of turning at each.
    Curve(const std::vector<Vec3>& waypoints, bool smooth);

    // From the first point at 0 to the last at 1.
    Vec3 At(float fraction) const;

private:
    std::vector<Vec3> points;
    std::vector<float> distances;
};
