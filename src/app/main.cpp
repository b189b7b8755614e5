// drift: the game. Plain `drift` runs it in real time; `drift --headless` runs the console on
// standard input; `drift --scenario FILE` runs one console script. SIGINT and SIGTERM take the quit
// path, so the game saves.
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "console/CommandLine.h"
#include "console/HeadlessProgram.h"
#include "console/RealtimeProgram.h"

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

extern "C" void OnStopSignal(int) {
    g_stopRequested = 1;
}

// No SA_RESTART: the signal also cuts a wait on standard input short.
void InstallStopHandlers() {
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool StopRequested() {
    return g_stopRequested != 0;
}

}  // namespace

int main(int argc, char** argv) {
    drift::CommandLine options;
    try {
        options = drift::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "drift: %s\n%s", e.what(), drift::CommandLine::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(drift::CommandLine::Usage(), stdout);
        return 0;
    }
    InstallStopHandlers();
    try {
        if (!options.scenario.empty())
            return drift::HeadlessProgram::RunScenario(options, std::cout, std::cerr);
        if (options.headless)
            return drift::HeadlessProgram::RunConsole(options, std::cin, std::cout, std::cerr, StopRequested);
        return drift::RealtimeProgram::Run(options, StopRequested);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drift: %s\n", e.what());
        return 1;
    }
}
