/*
 * Inverts mappings and bounds mapped rectangles.
 */
#include "engine/core/Math.h"

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Each axis adds its absolute reach: a 2 by 4 rectangle turned by 90 degrees becomes 4 by 2.
    return Rect::Around((*this)(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}
