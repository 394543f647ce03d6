#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/draw/DrawList.h"

// What stays the same from one picture to the next, drawn once into a layer of its own, so that a picture
// draws only what moves, over a copy of the rest. Most screens are still but for a few glints and the odd
// counter, and filling their backdrop, veils and panels anew in every frame is most of the work of a renderer
// that fills on the processor.
//
// The layer shows exactly what drawing its triangles would: a triangle goes into it only if it is the same as
// one of the picture before, and only if no triangle that moves lies under it, so that nothing drawn over a
// moving one is ever drawn before it.
class StillLayer {
public:
    // Triangles of a picture, as draw calls over its vertices.
    struct Part {
        std::vector<DrawList::Batch> batches;
        std::vector<int> indices;
    };

    // How to draw a picture.
    struct Plan {
        // The layer is to be made anew from `still`, drawn on the picture's background before what moves.
        bool remakesLayer = false;
        bool showsLayer = false;
        Part still;
        // Drawn over the layer, or alone when none is shown.
        Part moving;
    };

    // Sorts a picture for a viewport of `size` pixels whose top left lies at `corner` of its target: drawn at
    // another place, the same triangles can come out a shade apart. What it answers holds until the next
    // call.
    const Plan& Sort(const DrawList& picture, glm::ivec2 size, glm::ivec2 corner = {});
    // The layer no longer shows what it was drawn from, since the textures changed under it.
    void Forget() { held.clear(); }

private:
    // All that decides how a triangle is drawn, as whole words that compare and mix quickly.
    using Look = std::array<std::uint64_t, 11>;

    // A triangle of the picture in drawing order.
    struct Triangle {
        Look look;
        std::uint64_t hash;
        int batch;
        int firstIndex;
        // The cells of the grid below that its box reaches, first and last on either axis; none when it draws
        // nothing.
        glm::ivec2 firstCell;
        glm::ivec2 lastCell;
        float area;
    };

    // Which triangles are still, when each of them that may be is asked `mayBeStill` in drawing order.
    // Answers their area.
    template <class MayBeStill>
    float Split(MayBeStill mayBeStill);
    bool TouchesMoving(const Triangle& triangle) const;
    void MarkMoving(const Triangle& triangle);
    void Collect(const DrawList& picture, glm::ivec2 size);
    // Puts the triangles of each kind in `plan`, as `isStill` says; the still ones only when `withStill`.
    void Fill(const DrawList& picture, bool withStill);

    Plan plan;
    std::vector<Triangle> triangles;
    std::vector<bool> isStill;
    std::vector<bool> guess;
    // Where moving triangles have been drawn so far in the picture being sorted.
    std::vector<bool> movingCells;
    glm::ivec2 cells{0};

    // What the layer was drawn from, in order, on what, at what size and where.
    std::vector<Look> held;
    Color heldBackground;
    glm::ivec2 heldSize{0};
    glm::ivec2 heldCorner{0};
    float heldArea = 0;

    // Every triangle of the last picture, sorted, and what of it would have been still.
    std::vector<std::uint64_t> lastHashes;
    std::uint64_t lastStillSignature = 0;
};
