#pragma once

#include <array>
#include <map>
#include <string>

#include "tools/atlas/Picture.h"

// Packs rendered pictures into the one texture that the game draws from, and writes the index that
// platform/SpriteIndex reads. The atlas is saved in bands, so that loading it never holds a second whole
// copy.
class AtlasPacker {
public:
    explicit AtlasPacker(int pixelsPerUnit) : pixelsPerUnit(pixelsPerUnit) {}

    // The sprite is named after the drawing, which also gives its nine-slice borders. A backdrop is only
    // listed in the index. Throws, naming the drawing, when it cannot be used.
    void Add(const std::string& svgPath, Picture picture, bool isBackdrop);
    void Write(const std::string& folder);

private:
    struct Entry {
        Picture picture;
        std::array<float, 4> borders;
        bool isBackdrop;
        int x = 0;
        int y = 0;
    };

    // Gives every sprite its place and answers the height that they need.
    int Arrange();

    int pixelsPerUnit;
    std::map<std::string, Entry> entries;
};
