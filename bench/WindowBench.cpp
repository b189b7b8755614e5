// The window program's running cost, measured on the real program: `drift` on a field of 20 outposts
// x 12 ships (written fresh for each run by drift_field_save, so no welcome-back dialog comes up),
// in a window under Xvfb (SDL's OpenGL renderer on Mesa's llvmpipe when no GPU is there), and
// offscreen (SDL's dummy video, the software renderer).
//   - CPU while playing: utime + stime of the program from /proc/PID/stat over a fixed interval,
//     with the window focused (xdotool), at the preferred 60 and at 30 frames a second;
//   - CPU with a screen open: the same once the options screen (the gear, clicked) stands over the
//     blurred field;
//   - CPU unfocused: the same after the focus has gone to the root window (the game pauses);
//   - peak memory: GNU time's maximum resident size (it runs the program), and the resident size of
//     the program's own memory (RssAnon, without the shared libraries) at the end.
// Without Xvfb or xdotool the window rows are reported as not measured.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kTime = "/usr/bin/time";
// After the window shows: the splash stands 4 s and fades over 0.75 s, and the HUD fades in over the
// next seconds (its picture changes every frame until then); steady play from about 8 s.
constexpr auto kSettle = 9000ms;
constexpr auto kInterval = 2000ms;  // each CPU measurement
// The options gear at the top right, as a fraction of the window (540x960: 506, 84); then the screen
// opens and the blur behind it eases in.
constexpr double kGearX = 0.937, kGearY = 0.0875;
constexpr auto kScreenSettle = 2000ms;

std::string ProgramPath() {
    const char* env = std::getenv("DRIFT_PROGRAM");
    return env && *env ? env : DRIFT_PROGRAM;
}

std::optional<std::string> FindTool(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((fs::path(dir) / name).c_str(), X_OK) == 0) return (fs::path(dir) / name).string();
    return std::nullopt;
}

// Starts argv with extra environment entries, its output thrown away (or into *out); the pid.
pid_t Start(const std::vector<std::string>& argv, const std::vector<std::string>& env, int* out = nullptr) {
    int pipeFds[2] = {-1, -1};
    if (out && pipe(pipeFds) != 0) return -1;
    const pid_t pid = fork();
    if (pid != 0) {
        if (out) {
            close(pipeFds[1]);
            *out = pipeFds[0];
        }
        return pid;
    }
    const int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(out ? pipeFds[1] : devnull, 1);
    dup2(devnull, 2);
    if (out) close(pipeFds[0]);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
}

int Wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs argv to its end; its standard output and exit status.
std::pair<std::string, int> Capture(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    int fd = -1;
    const pid_t pid = Start(argv, env, &fd);
    if (pid < 0) return {"", -1};
    std::string text;
    char buf[512];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
    close(fd);
    return {text, Wait(pid)};
}

// An X server of its own for this process, on a display nobody uses.
struct Xvfb {
    pid_t pid = -1;
    std::string display;
    std::string problem;
    Xvfb() {
        const auto program = FindTool("Xvfb");
        if (!program) {
            problem = "no Xvfb (tools/deps.sh installs it)";
            return;
        }
        for (int n = 90 + int(getpid() % 100); n < 400; ++n) {
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (fs::exists(lock) || fs::exists(socket)) continue;
            pid = Start({*program, ":" + std::to_string(n), "-screen", "0", "600x1000x24", "-nolisten", "tcp"}, {});
            for (int i = 0; i < 50 && !fs::exists(socket); ++i) std::this_thread::sleep_for(100ms);
            if (fs::exists(socket)) {
                display = ":" + std::to_string(n);
                return;
            }
            kill(pid, SIGTERM);
            Wait(pid);
            pid = -1;
        }
        problem = "Xvfb did not start";
    }
    ~Xvfb() {
        if (pid > 0) kill(pid, SIGTERM), Wait(pid);
    }
};

Xvfb& Server() {
    static Xvfb server;
    return server;
}

// Why a field cannot be written here; empty when it can.
std::string FieldProblem() {
    return std::string(DRIFT_FIELD_SAVE).empty() ? "this build has no drift_field_save (tests off)" : "";
}

double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(line.substr(close + 2));
    std::string f;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14) utime = std::stod(f);
        if (i == 15) stime = std::stod(f);
    }
    return (utime + stime) / double(sysconf(_SC_CLK_TCK));
}

double RssAnonMB(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    double kb = -1;
    while (in >> key)
        if (key == "RssAnon:" && in >> kb) return kb / 1024;
    return -1;
}

double CpuPercent(pid_t pid) {
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = CpuSeconds(pid);
    std::this_thread::sleep_for(kInterval);
    const double c1 = CpuSeconds(pid);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return (c1 - c0) / wall * 100;
}

// One run of the program on a field of its own, under GNU time.
class Run {
public:
    Run(int frameRate, std::vector<std::string> env) {
        std::string pattern = (fs::temp_directory_path() / "drift-window-run-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            problem = "no temporary folder";
            return;
        }
        dir_ = pattern;
        if (Capture({DRIFT_FIELD_SAVE, (dir_ / "data").string(), "20", "12"}, {}).second != 0) {
            problem = "drift_field_save failed";
            return;
        }
        fs::remove(dir_ / "data" / "drift.lock");
        if (frameRate != 60) SetFrameRate(frameRate);
        env.push_back("SDL_AUDIODRIVER=dummy");
        time_ = Start({kTime, "-f", "%M", "-o", (dir_ / "peak").string(), ProgramPath(), "--data-dir",
                       (dir_ / "data").string()},
                      env);
        for (int i = 0; i < 100 && program <= 0; ++i) {
            std::ifstream children("/proc/" + std::to_string(time_) + "/task/" + std::to_string(time_) + "/children");
            children >> program;
            if (program <= 0) std::this_thread::sleep_for(20ms);
        }
        if (program <= 0) problem = "the program did not start";
    }
    ~Run() {
        Stop();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Ends the program (which saves); its peak resident size in MB.
    double Stop() {
        if (time_ <= 0) return peakMB_;
        if (program > 0) kill(program, SIGTERM);
        const int status = Wait(time_);
        time_ = -1;
        std::ifstream in(dir_ / "peak");
        double kb = -1;
        if (in >> kb) peakMB_ = kb / 1024;
        if (status != 0 && problem.empty()) problem = "drift exited with status " + std::to_string(status);
        return peakMB_;
    }

    pid_t program = -1;
    std::string problem;

private:
    void SetFrameRate(int fps) {
        const fs::path file = dir_ / "data" / "prefs.json";
        std::ifstream in(file);
        nlohmann::json prefs = nlohmann::json::parse(in);
        prefs["values"]["frameRate"] = {{"int", fps}};
        std::ofstream(file) << prefs.dump(2);
    }
    fs::path dir_;
    pid_t time_ = -1;
    double peakMB_ = -1;
};

struct WindowTools {
    std::string xdotool;
    std::string problem;
    std::vector<std::string> env;
};

WindowTools Tools() {
    WindowTools t;
    Xvfb& x = Server();
    const auto xdotool = FindTool("xdotool");
    if (!x.problem.empty()) t.problem = x.problem;
    else if (!xdotool) t.problem = "no xdotool (tools/deps.sh installs it)";
    else t.xdotool = *xdotool, t.env = {"DISPLAY=" + x.display};
    return t;
}

// The game's window, once it shows (up to 10 s).
std::string WaitForWindow(const WindowTools& t) {
    for (int i = 0; i < 100; ++i) {
        auto [out, status] = Capture({t.xdotool, "search", "--name", "^Drift$"}, t.env);
        if (status == 0 && !out.empty()) return out.substr(0, out.find('\n'));
        std::this_thread::sleep_for(100ms);
    }
    return "";
}

void Focus(const WindowTools& t, const std::string& window) { Capture({t.xdotool, "windowfocus", window}, t.env); }

// A left click at a fraction of the window's size.
void Click(const WindowTools& t, const std::string& window, double fx, double fy) {
    auto [out, status] = Capture({t.xdotool, "getwindowgeometry", "--shell", window}, t.env);
    int width = 540, height = 960;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("WIDTH=", 0) == 0) width = std::stoi(line.substr(6));
        if (line.rfind("HEIGHT=", 0) == 0) height = std::stoi(line.substr(7));
    }
    Capture({t.xdotool, "mousemove", "--window", window, std::to_string(int(width * fx)), std::to_string(int(height * fy)),
             "click", "1"},
            t.env);
}

std::string RootWindow(const WindowTools& t) {
    auto [out, status] = Capture({t.xdotool, "search", "--maxdepth", "0", "--name", ""}, t.env);
    return status == 0 ? out.substr(0, out.find('\n')) : "";
}

void Window(benchmark::State& state, int frameRate, bool unfocused) {
    const WindowTools tools = Tools();
    std::string problem = tools.problem;
    if (problem.empty()) problem = FieldProblem();
    if (!problem.empty()) {
        state.SkipWithError(("not measured: " + problem).c_str());
        return;
    }
    for (auto _ : state) {
        Run run(frameRate, tools.env);
        const std::string window = run.problem.empty() ? WaitForWindow(tools) : "";
        if (window.empty()) {
            run.Stop();
            state.SkipWithError(run.problem.empty() ? "no window showed" : run.problem.c_str());
            break;
        }
        Focus(tools, window);
        std::this_thread::sleep_for(kSettle);
        state.counters["playing_cpu_pct"] = CpuPercent(run.program);
        if (unfocused) {
            Click(tools, window, kGearX, kGearY);
            std::this_thread::sleep_for(kScreenSettle);
            state.counters["screen_cpu_pct"] = CpuPercent(run.program);
            Focus(tools, RootWindow(tools));
            std::this_thread::sleep_for(500ms);  // the pause saves
            state.counters["unfocused_cpu_pct"] = CpuPercent(run.program);
        }
        state.counters["anon_MB"] = RssAnonMB(run.program);
        state.counters["peak_MB"] = run.Stop();
        if (!run.problem.empty()) {
            state.SkipWithError(run.problem.c_str());
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(kInterval).count());
    }
}

void BM_WindowUnderXvfb(benchmark::State& state) { Window(state, 60, true); }
void BM_WindowUnderXvfb30(benchmark::State& state) { Window(state, 30, false); }

// Offscreen: SDL's dummy video driver, the software renderer drawing into a window surface in memory.
void BM_WindowOffscreen(benchmark::State& state) {
    const std::string problem = FieldProblem();
    if (!problem.empty()) {
        state.SkipWithError(("not measured: " + problem).c_str());
        return;
    }
    for (auto _ : state) {
        Run run(60, {"SDL_VIDEODRIVER=dummy"});
        if (run.problem.empty()) std::this_thread::sleep_for(kSettle + kInterval);
        if (run.program > 0) state.counters["anon_MB"] = RssAnonMB(run.program);
        state.counters["peak_MB"] = run.Stop();
        if (!run.problem.empty()) {
            state.SkipWithError(run.problem.c_str());
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(kInterval).count());
    }
}

}  // namespace

BENCHMARK(BM_WindowUnderXvfb)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowUnderXvfb30)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowOffscreen)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
