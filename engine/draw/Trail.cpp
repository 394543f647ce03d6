/*
 * Remembers where the object has been, in world positions with their times, and draws a ribbon
 * through them. LateUpdate drops old points and adds new ones; Draw joins each pair of neighbours
 * with a quad.
 */
#include "engine/draw/Trail.h"

#include "engine/World.h"
#include "engine/draw/Painter.h"

void Trail::LateUpdate() {
    if (!World::HasPicture()) return;
    const double now = World::Time();
    std::erase_if(points, [&](const Point& point) { return now - point.time > seconds; });
    const Vec2 position = Owner().Position();
    // An object at rest adds no points, so the ribbon runs out behind it and no two neighbours
    // coincide.
    if (points.empty() || points.back().position != position) points.push_back({position, now});
}

void Trail::Draw(Painter& painter) {
    if (points.size() < 2) return;
    const TextureRegion region = sprite ? sprite->region : World::GetGraphics().White();
    const float halfWidth = 0.5f * width * glm::length(painter.State().localToWorld.x);
    // The ribbon's two edges at a point of the way.
    const auto edgesAt = [&](std::size_t i) {
        // The direction runs from the previous point to the next, which smooths the bends; an end
        // point stands in for its missing neighbour.
        const Vec2 along =
            points[std::min(i + 1, points.size() - 1)].position - points[i ? i - 1 : 0].position;
        // 1 at birth and 0 at the end: after 0.05 of 0.2 seconds it is 0.75.
        const float fresh = std::max(0.0f, 1 - static_cast<float>(World::Time() - points[i].time) / seconds);
        const Vec2 side = DirectionOf(AngleOf(along) + 90) * (halfWidth * fresh);
        const Color tint = color.WithAlpha(color.a * fresh);
        return std::pair{Painter::Corner{points[i].position + side, region.uv.At({fresh, 0}), tint},
                         Painter::Corner{points[i].position - side, region.uv.At({fresh, 1}), tint}};
    };
    painter.UseWorldSpace();
    auto older = edgesAt(0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto newer = edgesAt(i);
        painter.Quad({older.first, older.second, newer.second, newer.first}, region.texture, blend);
        older = newer;
    }
}
