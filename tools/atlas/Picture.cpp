#include "tools/atlas/Picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr int kChannels = 4;

// Makes an invisible pixel the average colour of its visible neighbours, the more opaque counting for more.
void TakeNeighbourColour(Picture& picture, int x, int y) {
    int r = 0, g = 0, b = 0, weight = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, picture.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, picture.width - 1); ++column) {
            const Picture::Pixel& neighbour = picture.At(column, row);
            r += neighbour.r * neighbour.a;
            g += neighbour.g * neighbour.a;
            b += neighbour.b * neighbour.a;
            weight += neighbour.a;
        }
    }
    if (weight == 0) return;
    const auto mean = [weight](int sum) { return static_cast<std::uint8_t>(sum / weight); };
    picture.At(x, y) = {mean(r), mean(g), mean(b), 0};
}

}  // namespace

Picture::Picture(int width, int height) : width(width), height(height), pixels(width * height) {}

Picture Picture::Load(const std::string& path) {
    int width = 0, height = 0;
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, nullptr, kChannels);
    if (!data) throw std::runtime_error("cannot read " + path + ": " + stbi_failure_reason());
    Picture picture(width, height);
    std::memcpy(static_cast<void*>(picture.pixels.data()), data, picture.pixels.size() * kChannels);
    stbi_image_free(data);
    return picture;
}

void Picture::SaveRows(const std::string& path, int top, int count) const {
    if (!stbi_write_png(path.c_str(), width, count, kChannels, &At(0, top), width * kChannels))
        throw std::runtime_error("cannot write " + path);
}

void Picture::BleedColour() {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (At(x, y).a == 0) TakeNeighbourColour(*this, x, y);
}

// Row by row, each column's run of opaque pixels down to that row is a bar of a histogram, and the largest
// box that ends on the row is the largest rectangle under it, found with a stack of rising bars.
Picture::Box Picture::LargestOpaqueBox() const {
    constexpr std::uint8_t kOpaque = 255;
    Box best;
    std::vector<int> runs(static_cast<std::size_t>(width) + 1, 0);
    std::vector<int> rising;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) runs[x] = At(x, y).a == kOpaque ? runs[x] + 1 : 0;
        rising.clear();
        // The bar past the last column is 0 and empties the stack.
        for (int x = 0; x <= width; ++x) {
            while (!rising.empty() && runs[rising.back()] >= runs[x]) {
                const int tallest = runs[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (tallest * (x - left) > best.width * best.height)
                    best = {left, y - tallest + 1, x - left, tallest};
            }
            rising.push_back(x);
        }
    }
    return best;
}

void Picture::Paste(const Picture& source, int left, int top, int margin) {
    for (int y = -margin; y < source.height + margin; ++y)
        for (int x = -margin; x < source.width + margin; ++x)
            At(left + x, top + y) =
                source.At(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
}
