#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "tools/levels/boards/Drawing.h"

enum class MotifUse { Picture, Shape, Pocket, Barrier, Canopy };

// The drawings that boards are put together from, sorted by use. design/levels/motifs.txt explains its marks.
class MotifBook {
public:
    // Throws, naming `source`, when the text is malformed or leaves a use without a motif.
    MotifBook(std::string_view text, std::string_view source);

    const std::vector<Drawing>& For(MotifUse use) const { return motifs[static_cast<int>(use)]; }

private:
    static constexpr std::array<std::string_view, 5> kUseNames{"picture", "shape", "pocket", "barrier",
                                                               "canopy"};

    std::array<std::vector<Drawing>, kUseNames.size()> motifs;
};
