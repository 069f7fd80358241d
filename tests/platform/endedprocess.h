#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelvan::test {

// A process id that no process has now: a child that has ended and been
// reaped (until the system hands the number out again, long after a test).
inline pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

} // namespace pelvan::test
