#pragma once

#include <array>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/Drawable.h"

// Walks the active scene, lets each drawable put down its quads, and sorts them into a draw list. Quads that
// are unseen or outside their clip are dropped, and so are those that an opaque quad in front of them hides
// whole. Of a large quad that one hides in part, only what shows is drawn: a quad of one colour is cut into
// smaller ones, any other is drawn through clips around what hides it, which keep it as it was to the pixel.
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
    // Says that what the drawable has drawn with `color` and `blend` is opaque within `area`, in its own
    // units, so that it hides whatever was drawn before it there. It hides nothing unless it stands upright
    // at full opacity.
    void Cover(const Rect& area, Color color, Blend blend = Blend::Normal);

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

    // Where a drawable hides what was drawn before it: whole pixels from the top left of the screen.
    struct Occluder {
        DrawState::Order order;
        int firstVertex;
        Rect box;
    };

    // What is drawn in place of a quad: itself as it was, or else a run of quads, or none; each through the
    // clip of its run, or through each of a run of clips of its own.
    struct Fate {
        bool isAsItWas = true;
        int firstQuad = 0;
        int quadCount = 0;
        int firstClip = 0;
        int clipCount = 0;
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
    // Draws the quads from `firstQuad` up to `endQuad` at the end of the list of batches.
    void Emit(int firstQuad, int endQuad, const Run& run, const Rect& clip);
    // Decides the fate of every quad that an occluder lies in front of.
    void Cull();
    // The fate of a large quad that occluders in front of it hide in part; `clip` is its run's, from the top
    // left.
    Fate Uncovered(int quad, const Rect& bounds, const Rect& clip);
    // Into `pieces`, what is left of `area` around the occluders in front that overlap `bounds`, as far as it
    // reaches `bounds`. False when nothing is cut away.
    bool CutAroundOccluders(const Rect& area, const Rect& bounds);
    Rect TopLeftClip(const Run& run) const;

    DrawList* list = nullptr;
    const DrawState* state = nullptr;
    Affine toScreen;
    float screenHeight = 0;
    float screenArea = 0;
    std::vector<Run> runs;
    // Where the current drawable's quads begin.
    int drawableStart = 0;
    std::vector<Occluder> occluders;
    std::vector<Fate> fates;
    // Whether any quad of each run, in drawing order, has an occluder over it.
    std::vector<bool> isRunCovered;
    std::vector<const Occluder*> inFront;
    std::vector<const Occluder*> overlapping;
    std::vector<Rect> pieces;
    std::vector<Rect> rest;
    std::vector<Rect> clips;
    int* nextIndex = nullptr;
};
