/*
 * Splits the wanted frames into seeds of equal length and plays them on several threads. Each
 * thread takes the next index from a shared counter until none is left, and adds its results to
 * one tally under a lock. A seed that fails is reported and counted, and the others go on.
 */
#include <fmt/core.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "tools/trials/Soak.h"
#include "tools/trials/Trials.h"

namespace {

constexpr long kFramesPerSeed = 25'000;

struct Tally {
    std::mutex mutex;
    Census census;
    long frames = 0;
    int escapes = 0;
    int failures = 0;
};

void RunSeed(std::uint64_t seed, Tally& tally) {
    // A sanitizer ends the program on the spot, so the seed is told first.
    fmt::print(stderr, "seed {}\n", seed);
    try {
        Soak soak(seed);
        soak.Run(kFramesPerSeed);
        // Reached only when the whole run went well, so a failed seed adds no frames or escapes to
        // the totals.
        const std::lock_guard lock(tally.mutex);
        tally.census.Add(soak.GetCensus());
        tally.frames += soak.MonkeyFrames();
        tally.escapes += soak.Escapes();
    } catch (const std::exception& error) {
        const std::lock_guard lock(tally.mutex);
        fmt::print(stderr, "seed {} FAILED: {}\n", seed, error.what());
        ++tally.failures;
    }
}

}  // namespace

bool Trials::MonkeyRun(const Options& options) {
    // Rounds up: 60,000 frames make 3 seeds, which is 75,000 frames.
    const long seedCount = (options.count + kFramesPerSeed - 1) / kFramesPerSeed;
    Tally tally;
    std::atomic<long> next = 0;
    std::vector<std::jthread> workers;
    for (int job = 0; job < options.jobs; ++job) {
        workers.emplace_back([&] {
            for (long index = next++; index < seedCount; index = next++) RunSeed(options.seed + index, tally);
        });
    }
    // Destroying the threads joins them, so the tally is complete and needs no lock below.
    workers.clear();
    fmt::print(
        "{}\n{} monkey frames over {} seeds, {} ways back to the map and into a level, {} seeds failed\n",
        tally.census.Report(), tally.frames, seedCount, tally.escapes, tally.failures);
    return tally.failures == 0;
}
