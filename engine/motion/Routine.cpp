/*
 * Links routines that await each other into a chain of callers sharing one Wait. The innermost
 * frame writes there what it waits for, and a frame that ends hands control to its caller.
 */
#include "engine/motion/Routine.h"

#include "engine/World.h"

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Frame frame) const noexcept {
    if (const Frame caller = frame.promise().caller) return caller;
    // The outermost routine has no caller, so control returns to whoever resumed the chain.
    return std::noop_coroutine();
}

Routine::Frame Routine::await_suspend(Frame caller) const {
    frame.promise().caller = caller;
    frame.promise().wait = caller.promise().wait;
    return frame;
}

void Routine::await_resume() const {
    // An exception that ended the awaited routine goes on in its caller.
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void TimeWait::await_suspend(Routine::Frame frame) const {
    Routine::Wait& wait = *frame.promise().wait;
    wait.frame = frame;
    wait.until = World::Time() + seconds;
    wait.atEndOfFrame = atEndOfFrame;
}

void Until::await_suspend(Routine::Frame frame) {
    Routine::Wait& wait = *frame.promise().wait;
    wait.frame = frame;
    wait.condition = std::move(condition);
}

Until operator co_await(RoutineId routine) {
    return Until([routine] { return !routine.IsRunning(); });
}
