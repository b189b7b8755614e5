/*
 * Starts a program with fork and execv, then follows it with waitpid until its status is known.
 * Filling status_ is what ends the running state, so Wait, Kill and the destructor all go through
 * Reap, and a status once collected is kept and the pid is not waited for again.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

namespace drift {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, Streams streams) {
    std::vector<char*> args;
    // Built before the fork, because push_back may allocate, which the child may not do before
    // execv.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    pid_ = ::fork();
    if (pid_ < 0) {
        // Kept first, since close may change errno.
        int err = errno;
        ::close(null);
        throw std::system_error(err, std::generic_category(), "fork");
    }
    if (pid_ == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::dup2(streams.in >= 0 ? streams.in : null, 0);
        ::dup2(streams.out >= 0 ? streams.out : null, 1);
        ::dup2(streams.err >= 0 ? streams.err : null, 2);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(null);
}

ChildProcess::~ChildProcess() {
    if (running()) Kill();
}

bool ChildProcess::Reap(bool block) {
    int status = 0;
    pid_t r;
    do r = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r != pid_) return false;
    status_ = status;
    return true;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // Reap comes before the time check, so a timeout of 0 ms still finds a process that has
    // already ended.
    while (running() && !Reap(false)) {
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return status_;
}

int ChildProcess::Kill() {
    if (running()) {
        ::kill(pid_, SIGKILL);
        Reap(true);
    }
    return *status_;
}

std::string ChildProcess::Describe(int status) {
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

}  // namespace drift
