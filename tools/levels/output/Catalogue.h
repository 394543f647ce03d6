#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/levels/LevelData.h"

class Files;

// All shipped levels as the level maker holds them, and their files under a "Data" folder.
struct Catalogue {
    static constexpr std::array kDataSets{"A", "B"};

    struct Entry {
        LevelData level;
        // "A" or "B" in the first package, empty after it.
        std::string dataSet;
        // As in the difficulty table, which has one row for both sets.
        int difficultyClass = 0;

        // "7B", "447".
        std::string Name() const { return std::to_string(level.levelNumber) + dataSet; }
    };

    // Throws, naming the file, when one is missing or malformed, or does not hold twenty levels; a row of the
    // difficulty table that is only of the wrong type is left out, in `tableFaults`.
    static Catalogue Read(Files& files, const std::string& folder);
    // Leaves the tutorial boards alone.
    void Write(Files& files, const std::string& folder) const;

    // Another entry with the same board as this one; null when it is the only one.
    const Entry* TwinOf(int index) const;

    // Set A of the first package, then set B, then the other levels in order.
    std::vector<Entry> entries;
    // The rows of the difficulty table that hold a value of the wrong type, a line for each. The game leaves
    // them out, and so their levels have no class here.
    std::vector<std::string> tableFaults;
};
