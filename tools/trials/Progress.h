#pragma once

#include <array>
#include <string>

// Numbers that only ever rise, from each of the player's four files: what was earned by playing, and a
// counter that the game has no use for and that a trial raises to keep the file changing.
struct Progress {
    static constexpr int kCount = 6;

    static Progress Read();
    static void RaiseCounters();
    // Starts the game on a copy of the folder. Throws unless that goes without a fault and leads into a
    // level.
    static Progress AtNextStart(const std::string& dataFolder);

    // Names the first number that is lower than in `earlier`; empty when there is none.
    std::string LossSince(const Progress& earlier) const;

    std::array<int, kCount> numbers{};
};
