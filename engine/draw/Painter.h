#pragma once

#include <array>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/Drawable.h"

// Walks the active scene, lets each drawable put down its quads, and sorts them into a draw list. Quads that
// are unseen or outside their clip are dropped.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    void Paint(const Object& root, DrawList& list);

    // For drawables, while they draw. Positions are in the object's own units.
    const DrawState& State() const { return *state; }
    float PixelsPerUnit() const { return glm::length(toScreen.x); }
    bool IsInView(const Rect& area) const { return toScreen.Bounds(area).Overlaps(state->clip); }
    // Cheaper, and never false for what is in view: whether anything within `reach` of the centre on either
    // axis may be.
    bool MayBeInView(Vec2 center, float reach) const {
        const Vec2 middle = toScreen(center);
        const Vec2 extent = (glm::abs(toScreen.x) + glm::abs(toScreen.y)) * reach;
        return Rect{middle - extent, middle + extent}.Overlaps(state->clip);
    }
    // The rest of this drawable's quads are given in world units.
    void UseWorldSpace() { toScreen = state->worldToScreen; }
    void Quad(const Rect& area, const TextureRegion& region, Color color, Blend blend = Blend::Normal);
    // The corners go round the quad.
    void Quad(const std::array<Corner, 4>& corners, TextureId texture, Blend blend = Blend::Normal);
    // A quad of one colour turned about its centre: `right` and `up` reach from there to the middles of its
    // right and top edges. Culled like the others, which the caller need not do first.
    void QuadAround(Vec2 center, Vec2 right, Vec2 up, const TextureRegion& region, Color color,
                    Blend blend = Blend::Normal);

private:
    // Consecutive quads that sort and batch together.
    struct Run {
        DrawState::Order order;
        int firstVertex;
        int quadCount;
        TextureId texture;
        Blend blend;
        Rect clip;
    };

    using Bytes = std::array<std::uint8_t, 4>;

    void Visit(const Object& object, DrawState inherited);
    // Puts a quad at the end of the current drawable's run.
    void AddQuad(TextureId texture, Blend blend, const std::array<DrawList::Vertex, 4>& quad);
    // The drawable's colour as the vertices carry it, its opacity faded by the state's.
    Bytes BytesOf(Color color) const;
    DrawList::Vertex VertexAt(Vec2 position, Vec2 uv, Bytes rgba) const {
        return ScreenVertex(toScreen(position), uv, rgba);
    }
    DrawList::Vertex ScreenVertex(Vec2 point, Vec2 uv, Bytes rgba) const {
        return {{point.x, screenHeight - point.y}, rgba[0], rgba[1], rgba[2], rgba[3], uv};
    }
    void Batch();

    DrawList* list = nullptr;
    const DrawState* state = nullptr;
    Affine toScreen;
    float screenHeight = 0;
    std::vector<Run> runs;
};
