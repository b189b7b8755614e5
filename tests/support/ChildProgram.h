#pragma once
// A program run as a child process for a test: its standard input and output are pipes, its
// standard error goes to a file the test may read. Killed (SIGKILL) if still running at the end.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace drift::test {

class ChildProgram {
public:
    using Clock = std::chrono::steady_clock;

    // env: extra "NAME=value" entries (an entry "NAME=" with nothing after it removes NAME).
    ChildProgram(const std::string& program, const std::vector<std::string>& args,
                 const std::filesystem::path& errorFile, const std::vector<std::string>& env = {}) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(err, STDERR_FILENO);
            close(in[0]), close(in[1]), close(out[0]), close(out[1]), close(err);
            for (const std::string& e : env) {
                const size_t eq = e.find('=');
                const std::string name = e.substr(0, eq), value = e.substr(eq + 1);
                if (value.empty()) unsetenv(name.c_str());
                else setenv(name.c_str(), value.c_str(), 1);
            }
            std::vector<std::string> words = args;
            std::string path = program;
            std::vector<char*> argv{path.data()};
            for (std::string& w : words) argv.push_back(w.data());
            argv.push_back(nullptr);
            execv(path.c_str(), argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~ChildProgram() {
        CloseInput();
        close(out_);
        if (!exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Send(const std::string& line) {
        const std::string text = line + "\n";
        return write(in_, text.data(), text.size()) == ssize_t(text.size());
    }
    void CloseInput() {
        if (in_ >= 0) close(in_);
        in_ = -1;
    }
    // The next line of its output, or "" when none came within the time.
    std::string ReadLine(double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (true) {
            const size_t nl = buffer_.find('\n');
            if (nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0) return "";
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, int(left)) <= 0) continue;
            char chunk[4096];
            const ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) return "";
            buffer_.append(chunk, size_t(n));
        }
    }
    void Signal(int sig) { kill(pid_, sig); }
    // Seconds until it exited, or a negative number when it had not within the limit.
    double WaitForExit(double limit) {
        const auto start = Clock::now();
        while (std::chrono::duration<double>(Clock::now() - start).count() < limit) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                status_ = status;
                return std::chrono::duration<double>(Clock::now() - start).count();
            }
            usleep(5000);
        }
        return -1;
    }
    bool ExitedNormally() const { return exited_ && WIFEXITED(status_); }
    int ExitCode() const { return WEXITSTATUS(status_); }

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string buffer_;
    bool exited_ = false;
    int status_ = 0;
};

}  // namespace drift::test
