#pragma once

#include <functional>
#include <utility>

#include "engine/services/VideoAdNetwork.h"

// Both kinds are called on the main thread, and at most once.
using AdResultCallback = std::function<void(ShowCompletionState)>;
using AdCloseCallback = std::function<void()>;

// Forgets the callback before calling it, so that it may start the next ad.
template <class Callback, class... Args>
void CallOnce(Callback& callback, Args... args) {
    if (const Callback taken = std::exchange(callback, nullptr)) taken(args...);
}
