#pragma once

#include <memory>

#include "engine/core/DispatchQueue.h"

// Lets an object listen to an outside service safely: a handler made here may be called on any thread, runs
// on the main thread on a later frame, and is dropped if the gate has been destroyed or reset by then.
class MainThreadGate {
public:
    template <class Handler>
    auto Wrap(Handler handler) const {
        return [queue = DispatchQueue::Main(), gate = std::weak_ptr(token), handler](auto... arguments) {
            queue->Post([gate, handler, arguments...] {
                if (!gate.expired()) handler(arguments...);
            });
        };
    }

    void Reset() { token = std::make_shared<char>(); }

private:
    std::shared_ptr<char> token = std::make_shared<char>();
};
