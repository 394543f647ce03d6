#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "engine/draw/DrawList.h"

class Headless;

// Processor time of the calling thread, in milliseconds.
double ThreadMilliseconds();
// The value below which `share` of them lie; 0 for none.
double Percentile(std::vector<double> values, double share);
// Every allocation through `new` so far, on any thread.
long AllocationCount();
// The finger in the frame `frame` of drags that fling the map up and down and let it coast, on a screen of
// 640 x 1136.
void FlingTheMap(int frame);

// Frames of a world with their logic and draw list, one at a time, and what they cost.
class FrameSample {
public:
    // One frame of `host`, into a draw list that is kept from frame to frame, as the window keeps its own.
    void Step(Headless& host);
    // The median, the 99th percentile and the longest frame with its place among them, the allocations a
    // frame, how many frames allocated at all, and the most draw calls.
    void Report(benchmark::State& state) const;

private:
    DrawList picture;
    std::vector<double> milliseconds;
    long allocations = 0;
    int framesThatAllocate = 0;
    std::size_t mostDrawCalls = 0;
};
