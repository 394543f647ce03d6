/*
 * Finds the box around the visible pixels, then copies it row by row into a new picture.
 */
#include "framework/utilities/BRTexture2DEx.h"

#include "engine/core/Math.h"

namespace Brindle {

void BRTexture2DEx::Trim(Texture2D& texture) {
    const auto at = [&](int x, int y) { return texture.pixels[y * texture.width + x]; };
    glm::ivec2 begin{texture.width, texture.height};
    glm::ivec2 end{0};
    for (int y = 0; y < texture.height; ++y) {
        for (int x = 0; x < texture.width; ++x) {
            if (at(x, y).a == 0) continue;
            begin = glm::min(begin, {x, y});
            end = glm::max(end, {x + 1, y + 1});
        }
    }

    // With nothing visible, `end - begin` is negative and clamps to 0. A lone pixel at (2, 3)
    // gives (3, 4) minus (2, 3), so 1 by 1.
    const glm::ivec2 size = glm::max(end - begin, 0);
    Texture2D trimmed{size.x, size.y};
    for (int y = begin.y; y < end.y; ++y)
        for (int x = begin.x; x < end.x; ++x) trimmed.pixels.push_back(at(x, y));
    texture = std::move(trimmed);
}

}  // namespace Brindle
