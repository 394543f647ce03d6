#pragma once

#include <functional>
#include <string_view>

#include "editor/Project.h"
#include "engine/core/Log.h"

// All that a batch tool may use. It needs no world, so a tool can run on any thread.
struct ToolRun {
    Project project;
    LogSink& log;
    // Hears how much of its input the tool has read, from 0 to 1. It may throw to end the run.
    std::function<void(float)> onProgress = [](float) {};

    void Say(std::string_view line) const { log.Write(LogLevel::Info, line); }
};
