#pragma once

#include <cerrno>
#include <csignal>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

/// Copies of the test's process, for what must be seen from another program: a kill, a second holder of a
/// lock, another user.
namespace Testing {

/// Runs the body in a copy of this process, which ends with the body's result as its exit code and leaves
/// nothing of the test behind. The copy tells through `ready` when it begins the body. Gives its id.
inline pid_t Fork(const std::function<int()>& body, int& ready) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = ::fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        ::close(pipe[0]);
        int code = 2;
        try {
            if (::write(pipe[1], "", 1) == 1)
                code = body();
        } catch (...) {
        }
        ::_exit(code);
    }
    ::close(pipe[1]);
    ready = pipe[0];
    return child;
}

/// Waits for the copy to begin its body.
inline void AwaitStart(int ready) {
    char byte;
    while (::read(ready, &byte, 1) < 0 && errno == EINTR) {
    }
    ::close(ready);
}

/// How the copy ended: its exit code, or minus the signal that ended it.
inline int Reap(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "waitpid");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

/// Copies that are killed at the latest when the test leaves, also by a failure.
class Killed {
public:
    explicit Killed(std::vector<pid_t> copies) : copies(std::move(copies)) {}
    Killed(const Killed&) = delete;
    ~Killed() { KillAll(); }

    /// How each ended.
    std::vector<int> KillAll() const {
        for (const pid_t copy : copies)
            ::kill(copy, SIGKILL);
        std::vector<int> ends;
        for (const pid_t copy : copies)
            ends.push_back(Reap(copy));
        copies.clear();
        return ends;
    }

private:
    mutable std::vector<pid_t> copies;
};

/// What the body gives, run in a copy of this process, which takes along whatever the body changes of it.
inline std::string InACopy(const std::function<std::string()>& body) {
    int ready;
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = Fork(
        [&] {
            ::close(pipe[0]);
            const std::string outcome = body();
            return ::write(pipe[1], outcome.data(), outcome.size()) == std::ssize(outcome) ? 0 : 1;
        },
        ready);
    ::close(pipe[1]);
    AwaitStart(ready);
    std::string outcome;
    char block[512];
    for (ssize_t count; (count = ::read(pipe[0], block, sizeof block)) != 0;)
        if (count > 0)
            outcome.append(block, count);
        else if (errno != EINTR)
            break;
    ::close(pipe[0]);
    Reap(child);
    return outcome;
}

} // namespace Testing
