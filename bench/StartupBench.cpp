// `drift --headless` on a new game, from the start of the process to the reply of its first `state`,
// and the process's peak resident memory. Each repetition runs the program on a fresh data folder:
// fork and exec, "state" written to its input at once, time taken when the first reply line arrives;
// then the input is closed (the quit path, which saves) and the program exits.
//
// The peak comes from GNU time (/usr/bin/time -f %M), which runs the program: Linux carries a
// process's peak across fork and exec, so a program forked from this one (which holds the late fields
// of the other benchmarks) would report this process's size. time is small, and what it forks
// starts small; the wall time then includes time's own start, a fraction of a millisecond, against
// the program. DRIFT_PROGRAM in the environment overrides the program's path.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

namespace {

namespace fs = std::filesystem;

struct Probe {
    double seconds = 0;
    double peakMB = 0;
    std::string error;  // empty when the run went as it should
};

std::string ProgramPath() {
    const char* env = std::getenv("DRIFT_PROGRAM");
    return env && *env ? env : DRIFT_PROGRAM;
}

constexpr const char* kTimeProgram = "/usr/bin/time";

// The peak in kilobytes that time wrote to its output file, or -1.
double PeakKilobytes(const fs::path& file) {
    FILE* f = fopen(file.c_str(), "r");
    if (!f) return -1;
    double kb = -1;
    if (fscanf(f, "%lf", &kb) != 1) kb = -1;
    fclose(f);
    return kb;
}

Probe RunOnce(const std::string& program, const fs::path& dataDir) {
    Probe probe;
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return {0, 0, "pipe failed"};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return {0, 0, "fork failed"};
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, 2);
        close(in[0]), close(in[1]), close(out[0]), close(out[1]);
        const std::string dir = (dataDir / "data").string();
        const std::string peak = (dataDir / "peak").string();
        execl(kTimeProgram, "time", "-f", "%M", "-o", peak.c_str(), program.c_str(), "--headless", "--data-dir",
              dir.c_str(), "--seed", "1", (char*)nullptr);
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    const char command[] = "state\n";
    if (write(in[1], command, sizeof command - 1) != ssize_t(sizeof command - 1)) probe.error = "write failed";

    std::string reply;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') reply += c;
    probe.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    close(in[1]);  // end of input: the game quits and saves
    char sink[4096];
    while (read(out[0], sink, sizeof sink) > 0) {
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    probe.peakMB = PeakKilobytes(dataDir / "peak") / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127)
        probe.error = std::string("could not run ") + kTimeProgram + " (GNU time) with " + program;
    else if (WEXITSTATUS(status) != 0)
        probe.error = "drift exited with status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    else if (reply.rfind("{\"ok\":true", 0) != 0)
        probe.error = "first reply was not ok: " + reply.substr(0, 200);
    else if (probe.peakMB <= 0)
        probe.error = "no peak memory from GNU time";
    return probe;
}

void BM_HeadlessFirstState(benchmark::State& state) {
    const std::string program = ProgramPath();
    for (auto _ : state) {
        std::string pattern = (fs::temp_directory_path() / "drift-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            state.SkipWithError("no temporary folder");
            break;
        }
        const Probe probe = RunOnce(program, pattern);
        std::error_code ec;
        fs::remove_all(pattern, ec);
        if (!probe.error.empty()) {
            state.SkipWithError(probe.error.c_str());
            break;
        }
        state.SetIterationTime(probe.seconds);
        state.counters["peak_MB"] = probe.peakMB;
    }
}
BENCHMARK(BM_HeadlessFirstState)->UseManualTime()->Iterations(1)->Repetitions(15)->Unit(benchmark::kMillisecond);

}  // namespace
