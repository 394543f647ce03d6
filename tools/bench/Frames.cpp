/*
 * Measures what frames cost in processor time, allocations and draw calls, and reports it as
 * benchmark counters. The global `operator new` is replaced by one that counts, and
 * `FrameSample::Step` reads that count and the thread's clock before and after one host step.
 * `Report` condenses the collected samples at the end. The time is that of the calling thread,
 * whereas the count includes every thread.
 */
#include "tools/bench/Frames.h"

#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/input/Input.h"
#include "platform/headless/Headless.h"

namespace {

std::atomic<long> allocations;

// Measured frames go through here alone, so that an instruction count can be limited to them.
[[gnu::noinline]] void MeasuredFrame(Headless& host, DrawList& picture) {
    host.Step(&picture);
}

}  // namespace

// The counting allocator hands out malloc's memory and gives it back to free. Where g++ inlines a container's
// deallocation into the delete below, it takes the pair for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    // Relaxed order is enough, as the number guards no other data.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // `new` must not return null even for size 0, whereas `malloc(0)` may, which would look like a
    // failure.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

// Takes a copy because `nth_element` reorders it, and `Report` still needs the frames in sequence.
// The position is rounded down: of 200 values, a share of 0.99 gives 197.01 and so index 197.
// `share` must lie between 0 and 1.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto at =
        values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

long AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

void FlingTheMap(int frame) {
    constexpr int kFramesAFling = 120;
    constexpr int kFramesOfDrag = 20;
    // Frames 0 to 20 drag from y 368 to 768, frame 21 releases at 788, and the rest up to 119 feed
    // nothing, so the map coasts. The next 120 mirror this around 568.
    const int step = frame % kFramesAFling;
    const float direction = frame % (2 * kFramesAFling) < kFramesAFling ? 1 : -1;
    const auto press = [](Vec2 point, bool isDown) {
        Input::Get().FeedPointer(point);
        Input::Get().FeedButton(MouseButton::Left, isDown);
    };
    if (step <= kFramesOfDrag) press({320, 568 + direction * (step * 20.0f - 200)}, true);
    if (step == kFramesOfDrag + 1) press({320, 568 + direction * 220}, false);
}

void FrameSample::Step(Headless& host) {
    const long allocationsBefore = AllocationCount();
    const double before = ThreadMilliseconds();
    MeasuredFrame(host, picture);
    const double spent = ThreadMilliseconds() - before;
    const long made = AllocationCount() - allocationsBefore;
    // Stored only after both readings, so that the growth of this vector is not charged to the
    // frame.
    milliseconds.push_back(spent);
    allocations += made;
    framesThatAllocate += made > 0;
    mostDrawCalls = std::max(mostDrawCalls, picture.batches.size());
}

void FrameSample::Report(benchmark::State& state) const {
    // At least 1, so that a report without samples does not divide by zero.
    const auto frames = static_cast<double>(std::max<std::size_t>(milliseconds.size(), 1));
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    const auto longest = std::ranges::max_element(milliseconds);
    state.counters["max_ms"] = longest == milliseconds.end() ? 0 : *longest;
    state.counters["longest_at"] = static_cast<double>(longest - milliseconds.begin());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["frames_that_allocate"] = framesThatAllocate;
    state.counters["draw_calls"] = static_cast<double>(mostDrawCalls);
}
