/*
 * Starts a batch tool on its own thread, passes its progress back through atomics and logs what it
 * throws.
 */
#include "editor/ToolRunner.h"

#include "engine/World.h"

void ToolRunner::Start(const Project& project, Tool tool) {
    if (isBusy) throw EditorError("Another tool is still running");
    Wait();
    isBusy = true;
    progress = 0;
    thread = std::jthread([this, project, tool, log = World::Current().Setup().log](std::stop_token stop) {
        const auto onProgress = [&](float share) {
            // Stopping works only here, when the tool reports progress; until then the jthread's
            // destructor waits for it.
            if (stop.stop_requested()) throw EditorError("The tool was stopped before it had finished");
            progress = share;
        };
        try {
            tool({project, *log, onProgress});
        } catch (const std::exception& error) {
            log->Write(LogLevel::Error, error.what());
        }
        isBusy = false;
    });
}

void ToolRunner::Wait() {
    if (thread.joinable()) thread.join();
}
