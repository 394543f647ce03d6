#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/services/Graphics.h"

enum class Blend : std::uint8_t { Normal, Additive };

// One picture of the game as textured triangles, back to front. Unlike the rest of the engine, its positions
// are pixels from the top left of the screen, as renderers want them.
struct DrawList {
    struct Vertex {
        Vec2 position;
        // Not premultiplied.
        std::uint8_t r, g, b, a;
        Vec2 uv;
    };

    // One draw call: a run of `indices`.
    struct Batch {
        TextureId texture;
        Blend blend;
        Rect clip;
        int firstIndex;
        int indexCount;
    };

    Color background = Color::Black();
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};
