#pragma once

#include <sys/types.h>

#include <functional>

// A copy of this process that runs one function and exits, with 1 if that throws. No other thread may be
// running.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Whether it ran to its end.
    bool Succeeds();
    // With SIGKILL. False when it had ended by itself.
    bool Kill();

private:
    int Wait();

    pid_t id;
};
