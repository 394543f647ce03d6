#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/services/Graphics.h"

// How much of each pixel a character covers, top row first, with a blank pixel all round.
struct GlyphBitmap {
    glm::ivec2 size{0};
    // From the pen on the baseline, y upward.
    glm::ivec2 topLeft{0};
    std::vector<std::uint8_t> coverage;
};

// Measures and rasterises one typeface. The file is opened at first use, so a world that never lays out text
// does not pay for it.
class Font {
public:
    // Throws, naming the file, when there is none.
    explicit Font(std::string path);
    ~Font();

    // As in Graphics.
    Graphics::FontMetrics Metrics();
    float Advance(char32_t character, char32_t next);
    // Empty for a blank.
    GlyphBitmap Rasterise(char32_t character, int fontPixels, int outlinePixels);

private:
    class Face;

    Face& Opened(std::unique_ptr<Face>& face);

    std::string path;
    std::unique_ptr<Face> measuring;
    std::unique_ptr<Face> drawing;
    Graphics::FontMetrics metrics{};
    std::unordered_map<std::uint64_t, float> advances;
};
