#pragma once
// A program started with its standard streams on given file descriptors (no shell), that can be
// waited for with a time limit or killed. The destructor kills and reaps one still running.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace drift {

class ChildProcess {
public:
    // Descriptors for the child's stdin, stdout and stderr; -1 gives it /dev/null.
    struct Streams {
        int in = -1, out = -1, err = -1;
    };

    // Throws std::system_error when the program cannot be started.
    ChildProcess(const std::vector<std::string>& argv, Streams streams);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool running() const { return !status_; }
    // The waitpid status once it has ended within the time, else nothing.
    std::optional<int> Wait(std::chrono::milliseconds timeout);
    // SIGKILL, then reap. Returns the status (a process that ended first keeps its own).
    int Kill();

    // "exit 1", "killed by signal 9".
    static std::string Describe(int status);

private:
    bool Reap(bool block);

    pid_t pid_ = -1;
    std::optional<int> status_;
};

}  // namespace drift
