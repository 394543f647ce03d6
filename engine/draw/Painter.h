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
    // The rest of this drawable's quads are given in world units.
    void UseWorldSpace() { toScreen = state->worldToScreen; }
    void Quad(const Rect& area, const TextureRegion& region, Color color, Blend blend = Blend::Normal);
    // The corners go round the quad.
    void Quad(const std::array<Corner, 4>& corners, TextureId texture, Blend blend = Blend::Normal);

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

    void Visit(const Object& object, DrawState inherited);
    void Batch();

    DrawList* list = nullptr;
    const DrawState* state = nullptr;
    Affine toScreen;
    float screenHeight = 0;
    std::vector<Run> runs;
};
