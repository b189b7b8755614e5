// The drift program as a child process: SIGTERM and SIGINT take the quit path (the game saves and
// the program exits) while a long command runs, after one that used to run for hours, and while
// the console waits for input.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace drift {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Far above the second the program takes, far below the hours it took when it did not listen.
constexpr double kExitLimitSeconds = 20;

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "drift-signal-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// drift with the given arguments; its standard input and output are pipes, its log goes nowhere.
class Program {
public:
    explicit Program(const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            close(in[0]), close(in[1]), close(out[0]), close(out[1]), close(null);
            std::vector<char*> argv;
            std::string program = DRIFT_PROGRAM;
            argv.push_back(program.data());
            std::vector<std::string> copies = args;
            for (std::string& a : copies) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~Program() {
        if (in_ >= 0) close(in_);
        close(out_);
        if (!exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    void Send(const std::string& line) {
        const std::string text = line + "\n";
        ASSERT_EQ(write(in_, text.data(), text.size()), ssize_t(text.size()));
    }
    // The next reply line, or "" when none came within the time.
    std::string ReadLine(double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (true) {
            size_t nl = buffer_.find('\n');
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
            ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) return "";
            buffer_.append(chunk, size_t(n));
        }
    }
    void Signal(int sig) { kill(pid_, sig); }
    // Seconds until the program exited, or a negative number when it had not within the limit.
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

bool Saved(const fs::path& dataDir) { return fs::exists(dataDir / "Drift1" / "saveData.txt"); }

// Each case: commands sent before the signal (the last one may still be running when it comes).
TEST(HeadlessProgramSignal, StopSignalsTakeTheQuitPathWithinMomentsWhateverRuns) {
    struct Case {
        const char* name;
        std::vector<std::string> commands;
        int signal;
        bool waitForLastReply;
    };
    const Case cases[] = {
        {"SIGTERM during a step of 11 days", {"step 1e6"}, SIGTERM, false},
        {"SIGINT during a step of 11 days", {"step 1e6"}, SIGINT, false},
        // Once a call that summed two billion prices one by one: it answers at once and the
        // signal that follows is heard.
        {"SIGTERM after the price of two billion copies", {"call ShipManager.GetCostForCount 0 2147483647"}, SIGTERM,
         false},
        {"SIGINT while waiting for a command", {"state"}, SIGINT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder data;
        Program drift({"--headless", "--seed", "5", "--data-dir", data.path().string()});
        // The first reply shows the game has loaded before the signal.
        drift.Send("seed 5");
        ASSERT_NE(drift.ReadLine(kExitLimitSeconds).find("\"ok\":true"), std::string::npos);
        for (const std::string& command : c.commands) drift.Send(command);
        if (c.waitForLastReply) {
            ASSERT_NE(drift.ReadLine(kExitLimitSeconds), "");
        }
        usleep(200000);  // the command is under way
        drift.Signal(c.signal);
        const double seconds = drift.WaitForExit(kExitLimitSeconds);
        ASSERT_GE(seconds, 0) << "still running " << kExitLimitSeconds << " s after the signal";
        EXPECT_TRUE(drift.ExitedNormally());
        EXPECT_EQ(drift.ExitCode(), 0);
        EXPECT_TRUE(Saved(data.path())) << "the quit path saves";
        std::cout << "[ measured ] " << c.name << ": exited " << seconds << " s after the signal\n";
    }
}

TEST(HeadlessProgramSignal, SigtermEndsALongScenarioAsAFailure) {
    ScratchFolder data;
    const fs::path script = data.path() / "long.txt";
    std::ofstream(script) << "step 1e6\nstate\n";
    Program drift({"--scenario", script.string(), "--data-dir", (data.path() / "game").string()});
    usleep(500000);
    drift.Signal(SIGTERM);
    const double seconds = drift.WaitForExit(kExitLimitSeconds);
    ASSERT_GE(seconds, 0) << "still running " << kExitLimitSeconds << " s after the signal";
    EXPECT_TRUE(drift.ExitedNormally());
    EXPECT_EQ(drift.ExitCode(), 1);
    EXPECT_TRUE(Saved(data.path() / "game"));
    std::cout << "[ measured ] scenario: exited " << seconds << " s after the signal\n";
}

}  // namespace
}  // namespace drift
