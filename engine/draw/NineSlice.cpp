/*
 * Cuts the sprite and the area into three by three matching cells, draws those that have a size,
 * then reports where the opaque part landed so that the painter can skip what is behind it.
 */
#include "engine/draw/NineSlice.h"

void DrawNineSliced(Painter& painter, const Sprite& sprite, const Rect& area, Color color, float borderScale,
                    Blend blend) {
    const Vec2 size = area.Size();
    if (size.x <= 0 || size.y <= 0 || !painter.IsInView(area)) return;
    const Vec2 low{sprite.border.left, sprite.border.bottom};
    const Vec2 high{sprite.border.right, sprite.border.top};
    // One factor for both axes keeps round corners round.
    for (const int axis : {0, 1})
        if (const float both = low[axis] + high[axis]; both > 0)
            borderScale = std::min(borderScale, size[axis] / both);

    // Borders of 10 and 10 in a width of 15 are scaled by 0.75, giving edges 0, 7.5, 7.5 and 15;
    // the empty middle column is skipped below.
    const Vec2 edges[] = {area.min, area.min + low * borderScale, area.max - high * borderScale, area.max};
    const Vec2 cuts[] = {Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            if (cell.max.x <= cell.min.x || cell.max.y <= cell.min.y) continue;
            // Rows count from the bottom but v runs from the top, hence the flip: with a first cut
            // at 1/3, the bottom row takes v from 2/3 to 1.
            const Rect uv{sprite.region.uv.At({cuts[column].x, 1 - cuts[row + 1].y}),
                          sprite.region.uv.At({cuts[column + 1].x, 1 - cuts[row].y})};
            painter.Quad(cell, {sprite.region.texture, uv}, color, blend);
        }
    }

    // Each axis is stretched piece by piece, so the opaque part of the picture lands where its corners do.
    if (sprite.opaque.Size().x <= 0) return;
    // With a sprite 30 wide, borders of 10 and an area from 0 to 100 at scale 1, x = 15 lies
    // halfway through the middle piece and lands at 50.
    const auto place = [&](Vec2 point) {
        const Vec2 fraction = point / sprite.size;
        Vec2 placed;
        for (const int axis : {0, 1}) {
            int piece = 0;
            while (piece < 2 && fraction[axis] > cuts[piece + 1][axis]) ++piece;
            const float length = cuts[piece + 1][axis] - cuts[piece][axis];
            const float along = length > 0 ? (fraction[axis] - cuts[piece][axis]) / length : 0;
            placed[axis] = glm::mix(edges[piece][axis], edges[piece + 1][axis], along);
        }
        return placed;
    };
    painter.Cover({place(sprite.opaque.min), place(sprite.opaque.max)}, color, blend);
}
