#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Object.h"

// What a routine can wait for, beside another routine, a RoutineId and a Tween. A wait for time always lasts
// until a later frame.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    explicit Seconds(float length) : length(length) {}
    float length;
};

// Work that spans frames, written as a coroutine. It does nothing until it is started on a component or
// awaited by another routine, which goes on in the frame in which it ends. Take arguments by value.
//
// A routine that is a member of a component (or takes one by reference first) holds a lease on it, whoever
// runs it: once that object is destroyed or back in its pool, the routine ends at its wait and its caller
// goes on.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    // Where a started routine stands: the innermost frame and what that waits for.
    struct Wait {
        Frame frame;
        double until = 0;
        bool atEndOfFrame = false;
        std::function<bool()> condition;
    };

    struct promise_type {
        promise_type() = default;
        // g++ 12 passes `*this` in a form that no constraint on this constructor would match.
        template <class Self, class... Args>
        explicit promise_type(Self&& self, Args&&...) : subject(OwnerOf(&self)) {}
        static Object* OwnerOf(const Component* component) { return &component->Owner(); }
        static Object* OwnerOf(const void*) { return nullptr; }

        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        Lease<Object> subject;
        Wait* wait = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return frame.promise().subject.IsStale(); }
    Frame await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct TimeWait {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

    float seconds;
    bool atEndOfFrame;
};

// Waits until the condition holds, asking once a frame; not at all when it holds already.
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    std::function<bool()> condition;
};

inline TimeWait operator co_await(NextFrame) {
    return {0, false};
}

inline TimeWait operator co_await(EndOfFrame) {
    return {0, true};
}

inline TimeWait operator co_await(Seconds seconds) {
    return {seconds.length, false};
}

Until operator co_await(RoutineId routine);
