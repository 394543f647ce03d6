#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tools/levels/output/Catalogue.h"

// How the bot fared on shipped levels, played to the end as they stand in the files.
struct Tally {
    double WinRate() const { return plays > 0 ? static_cast<double>(wins) / plays : 0; }
    void Add(const Tally& other);

    int levels = 0;
    int unbeatenLevels = 0;
    int plays = 0;
    int wins = 0;
    std::array<int, LevelData::kMaxStars + 1> winsByStars{};
};

// A tally for each entry, on seeds that no tuning uses. A level that none of its plays has won is played on,
// for a while and outside its win rate, until one does.
std::vector<Tally> Replay(std::span<const Catalogue::Entry> entries, int plays, std::uint64_t seed);

// A table of win rates and stars by class.
std::string Summarize(std::span<const Catalogue::Entry> entries, std::span<const Tally> tallies);
