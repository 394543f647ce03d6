#pragma once

#include <cstdint>
#include <string>

#include "tools/levels/output/Catalogue.h"

class Files;

struct MakeOptions {
    // Holds motifs.txt and opening.txt.
    std::string sourceFolder;
    std::uint64_t seed = 1;
    int firstLevel = 1;
    int lastLevel = 0;
};

// Draws and tunes the levels in the options' range and puts them into `catalogue`, whose other levels stay.
// No two boards in it are the same afterwards.
void MakeLevels(Files& files, const MakeOptions& options, Catalogue& catalogue);
