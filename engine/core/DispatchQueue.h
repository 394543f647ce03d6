#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Carries work to the main thread, which runs it in order on a later frame. Another thread has no current
// world: copy `Main()` beforehand and keep it. What is posted after the world has ended never runs.
class DispatchQueue {
public:
    static const std::shared_ptr<DispatchQueue>& Main();

    // From any thread.
    void Post(std::function<void()> action);
    // Runs what was posted before this call.
    void Drain();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};
