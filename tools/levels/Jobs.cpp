/*
 * Spreads numbered jobs over threads that each take the next number from a shared counter until
 * none is left or one has failed. A single mutex guards the counters, the failure and the progress
 * output, and is let go only while a job runs.
 */
#include "tools/levels/Jobs.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Redraws itself on a terminal, and writes a line for each tenth into a log.
void ShowProgress(std::string_view title, int done, int count, Clock::time_point start) {
    constexpr int kWidth = 40;
    const bool isTerminal = isatty(STDERR_FILENO);
    // In a log of 40 jobs, the 4th gives 1 where the 3rd gave 0, so lines appear at 4, 8, 12 and
    // so on.
    if (title.empty() || (!isTerminal && done * 10 / count == (done - 1) * 10 / count)) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
    fmt::print(stderr, "{} [{:<{}}] {}/{} {}:{:02}{}", title, std::string(kWidth * done / count, '#'), kWidth,
               done, count, seconds / 60, seconds % 60, isTerminal && done < count ? '\r' : '\n');
}

}  // namespace

void RunJobs(std::string_view title, int count, const std::function<void(int job)>& run) {
    const Clock::time_point start = Clock::now();
    std::mutex mutex;
    std::exception_ptr failure;
    int next = 0;
    int done = 0;

    const auto work = [&] {
        std::unique_lock lock(mutex);
        while (next < count && !failure) {
            const int job = next++;
            lock.unlock();
            std::exception_ptr thrown;
            try {
                run(job);
            } catch (...) {
                thrown = std::current_exception();
            }
            lock.lock();
            // Later exceptions from jobs already under way are dropped.
            if (!failure) failure = thrown;
            ShowProgress(title, ++done, count, start);
        }
    };
    // The core count may be reported as 0, and one worker is needed even then.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a jthread joins it, so from here on `failure` can be read without the lock.
    workers.clear();
    if (failure) std::rethrow_exception(failure);
}
