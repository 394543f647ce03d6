/*
 * Collects actions under a lock and runs them in posting order when drained; the main queue
 * belongs to the current world.
 */
#include "engine/core/DispatchQueue.h"

#include "engine/World.h"
#include "engine/core/Log.h"

namespace {

struct MainQueue {
    std::shared_ptr<DispatchQueue> queue = std::make_shared<DispatchQueue>();
};

}  // namespace

const std::shared_ptr<DispatchQueue>& DispatchQueue::Main() {
    return World::Local<MainQueue>().queue;
}

void DispatchQueue::Post(std::function<void()> action) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(action));
}

void DispatchQueue::Drain() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex);
        // Swapping lets actions run unlocked, so one may Post without deadlock; its addition waits
        // for the next Drain.
        due.swap(posted);
    }
    for (const auto& action : due) Log::Guard("a posted action", action);
}
