// A child process killed at a moment of its own choosing: it does numbered steps (writes, imports,
// taps) and reports each one it has finished on a pipe; the parent kills it with SIGKILL after a
// number of reports. The tests of what survives a kill at any moment share it.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace testing_support {

struct KilledChild {
    int64_t lastReported;  // the last step reported, or the none value when there was none
    bool killed;           // ended by the kill, not by itself
};

namespace detail {

// Reads one report; false at the end of the pipe.
inline bool ReadReport(int pipe, int64_t& step) {
    auto* bytes = reinterpret_cast<char*>(&step);
    size_t received = 0;
    while (received < sizeof step) {
        const ssize_t count = ::read(pipe, bytes + received, sizeof step - received);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        received += static_cast<size_t>(count);
    }
    return true;
}

}  // namespace detail

// Runs work(report) in a child process, where report(step) tells the parent that step is done;
// work never returns (it _exits when it stops by itself). The child is killed after that many
// reports; steps it reported before the kill landed count as well.
template <class Work>
KilledChild KillAfterReports(int64_t reportsBeforeKill, int64_t none, Work work) {
    int reports[2];
    if (pipe(reports) != 0) {
        ADD_FAILURE() << "no pipe";
        return {none, false};
    }
    const pid_t child = fork();
    if (child < 0) {
        ADD_FAILURE() << "no child process";
        return {none, false};
    }
    if (child == 0) {
        close(reports[0]);
        const int out = reports[1];
        work([out](int64_t step) {
            if (::write(out, &step, sizeof step) != sizeof step) _exit(100);
        });
        _exit(101);
    }
    close(reports[1]);
    KilledChild result{none, false};
    for (int64_t count = reportsBeforeKill, step = 0; count > 0 && detail::ReadReport(reports[0], step); --count)
        result.lastReported = step;
    kill(child, SIGKILL);
    for (int64_t step = 0; detail::ReadReport(reports[0], step);) result.lastReported = step;
    close(reports[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child) ADD_FAILURE() << "the child process was lost";
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return result;
}

}  // namespace testing_support
