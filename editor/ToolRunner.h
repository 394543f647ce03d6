#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "editor/ToolRun.h"

// Runs one batch tool at a time on a thread of its own, so that the window stays alive and can show how far
// the tool has come. A failure goes to the world's log. Ending the runner gives up a tool that is under way.
class ToolRunner {
public:
    using Tool = std::function<void(const ToolRun&)>;

    // Throws while another tool is running.
    void Start(const Project& project, Tool tool);
    void Wait();

    bool IsBusy() const { return isBusy; }
    float Progress() const { return progress; }

private:
    std::atomic<bool> isBusy = false;
    std::atomic<float> progress = 0;
    std::jthread thread;
};
