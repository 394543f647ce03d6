#pragma once

#include <mutex>
#include <optional>
#include <utility>

// The newest state of one file on its way to the background writer. States that come faster than the disk
// takes them replace each other, and the write that is waiting keeps its turn, so a slow disk still gets to
// every file.
template <class State>
class Outbox {
public:
    // True when a write has to be posted; otherwise one is waiting already, and will take this state.
    bool Put(State state) {
        const std::lock_guard lock(mutex);
        return !std::exchange(waiting, std::move(state));
    }

    // Once for each write that was posted.
    State Take() {
        const std::lock_guard lock(mutex);
        return *std::exchange(waiting, std::nullopt);
    }

private:
    std::mutex mutex;
    std::optional<State> waiting;
};
