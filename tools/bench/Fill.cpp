#include "tools/bench/Fill.h"

#include <cmath>

namespace {

// Keeps the part of `corners` on the inner side of one edge of the clip: where `Inside` holds. `Cut` finds
// where a side crosses the edge.
template <class Inside, class Cut>
std::vector<Vec2> Within(const std::vector<Vec2>& corners, Inside inside, Cut cut) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        if (inside(from)) kept.push_back(from);
        if (inside(from) != inside(to)) kept.push_back(cut(from, to));
    }
    return kept;
}

// Where the side crosses the line on which coordinate `axis` has that value.
Vec2 Crossing(Vec2 from, Vec2 to, int axis, float value) {
    const float share = (value - from[axis]) / (to[axis] - from[axis]);
    return from + share * (to - from);
}

// The area of a polygon within `clip`. The corners go round it.
double AreaWithin(std::vector<Vec2> corners, const Rect& clip) {
    for (int axis = 0; axis < 2; ++axis) {
        corners = Within(
            corners, [&](Vec2 p) { return p[axis] >= clip.min[axis]; },
            [&](Vec2 from, Vec2 to) { return Crossing(from, to, axis, clip.min[axis]); });
        corners = Within(
            corners, [&](Vec2 p) { return p[axis] <= clip.max[axis]; },
            [&](Vec2 from, Vec2 to) { return Crossing(from, to, axis, clip.max[axis]); });
    }
    double twiceArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        twiceArea += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    return std::abs(twiceArea) / 2;
}

}  // namespace

double ScreensCovered(const DrawList& picture, glm::ivec2 screenSize) {
    const Rect screen{{}, screenSize};
    double area = 0;
    for (const DrawList::Batch& batch : picture.batches) {
        const Rect clip = batch.clip.Intersection(screen);
        for (int first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3) {
            std::vector<Vec2> corners;
            for (int corner = first; corner < first + 3; ++corner)
                corners.push_back(picture.vertices[picture.indices[corner]].position);
            area += AreaWithin(std::move(corners), clip);
        }
    }
    return area / (static_cast<double>(screenSize.x) * screenSize.y);
}
