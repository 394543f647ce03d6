/*
 * Forks a child that runs the body inside the constructor and never returns from it, while the
 * parent goes on with the child's id. The parent waits for the child once, through either Succeeds
 * or Kill.
 */
#include "tools/trials/ChildProcess.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <system_error>

#include "app/CommandLine.h"

ChildProcess::ChildProcess(const std::function<void()>& body) {
    // Output still buffered would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    id = fork();
    if (id < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (id > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int code = CommandLine::Run("fizzwick-trials", [&] {
        body();
        return 0;
    });
    std::fflush(nullptr);
    // Leaves without the destructors and exit handlers copied from the parent.
    _exit(code);
}

bool ChildProcess::Succeeds() {
    return Wait() == 0;
}

bool ChildProcess::Kill() {
    kill(id, SIGKILL);
    const int status = Wait();
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int ChildProcess::Wait() {
    int status = -1;
    waitpid(id, &status, 0);
    return status;
}
