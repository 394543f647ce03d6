#pragma once

#include <cstdint>
#include <vector>

namespace Brindle {

// A picture in memory, row after row.
struct Texture2D {
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

namespace BRTexture2DEx {

// Crops it to the smallest rectangle that holds every pixel with any opacity; to nothing when it has none.
void Trim(Texture2D& texture);

}  // namespace BRTexture2DEx
}  // namespace Brindle
