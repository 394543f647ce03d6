#pragma once

#include <cstdint>

// The long runs that try to break the game (docs/testing.md). Each prints what it did and found, and answers
// whether the game stood it.
namespace Trials {

struct Options {
    // Of frames, kills or levels.
    long count = 0;
    std::uint64_t seed = 1;
    int jobs = 1;
};

bool MonkeyRun(const Options& options);
bool Kills(const Options& options);
bool BadDisks(const Options& options);
bool Career(const Options& options);

}  // namespace Trials
