#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Everything in the engine has x to the right and y upward. z is depth: smaller is nearer the viewer.
// Angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float kDegreesPerRadian = 57.29578f;

inline Vec2 DirectionOf(float degrees) {
    return {std::cos(degrees / kDegreesPerRadian), std::sin(degrees / kDegreesPerRadian)};
}

inline float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * kDegreesPerRadian;
}

// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // (0, 0) is the lower left corner and (1, 1) the upper right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const {
        const Vec2 low = glm::max(min, other.min);
        return {low, glm::max(low, glm::min(max, other.max))};
    }
    bool operator==(const Rect&) const = default;
};

// A mapping of the plane: where the two axes point and where the origin lies.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator()(Vec2 point) const { return Vector(point) + origin; }
    // `inner` is applied first.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.x), Vector(inner.y), (*this)(inner.origin)};
    }
    // A mapping that has collapsed to a line or a point has none; its inverse leads to the origin.
    Affine Inverse() const;
    // The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
};
