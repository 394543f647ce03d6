#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Pixels with straight alpha, top row first, and what the atlas packer does to them.
struct Picture {
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Pixel&) const = default;
    };

    Picture(int width, int height);
    // Throws, naming the file, when it cannot be read.
    static Picture Load(const std::string& path);
    void SaveRows(const std::string& path, int top, int count) const;

    // A box of pixels from the top left.
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Box&) const = default;
    };

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    // Gives the invisible pixels around a shape its colour. Filtering mixes them in, and black ones would
    // draw a dark fringe.
    void BleedColour();
    // The largest box in which every pixel is fully opaque; empty for a picture with none.
    Box LargestOpaqueBox() const;
    // Copies `source` to (left, top) and repeats its outermost pixels `margin` times on every side.
    void Paste(const Picture& source, int left, int top, int margin);

    int width;
    int height;
    std::vector<Pixel> pixels;
};
