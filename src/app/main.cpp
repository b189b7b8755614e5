// drift: the game. Plain `drift` plays it in a window (in real time on the console when built
// without the front-end); `drift --headless` runs the console on standard input; `drift --scenario
// FILE` runs one console script; `--export` / `--import FILE` move the save and the preferences
// through one file; `--record FILE` writes a game's inputs, `--replay FILE` plays them back headless;
// `--screenshot` and `--frame-stats` are the front-end's. SIGINT and
// SIGTERM take the quit path, so the game saves.
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "console/CommandLine.h"
#include "console/HeadlessProgram.h"
#include "console/ConsoleReplay.h"
#include "console/RealtimeProgram.h"
#include "console/ReplayProgram.h"
#include "console/SaveTransfer.h"
#include "core/GameIdentity.h"
#include "platform/content/ContentFolder.h"
#include "platform/services/DataFolder.h"

#ifdef DRIFT_HAS_FRONTEND
#include "app/desktop/DesktopPrograms.h"
#include "app/desktop/WindowRecording.h"
#include "frontend/CurlWebForm.h"
#endif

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
#ifdef DRIFT_HAS_FRONTEND
    options.webForm = [] { return std::make_unique<drift::CurlWebForm>(); };
#endif
    using Mode = drift::CommandLine::Mode;
    try {
        options.contentDir =
            drift::ContentFolder::Find(drift::ContentFolder::ForThisProgram(options.contentDir, drift::DataFolder::ProcessEnv),
                                       "field.json")
                .string();
        switch (options.mode()) {
            case Mode::Scenario:
                return drift::HeadlessProgram::RunScenario(options, std::cout, std::cerr, StopRequested);
            case Mode::ListScenarios: return drift::HeadlessProgram::ListScenarios(options, std::cout, std::cerr);
            case Mode::Export:
                return drift::SaveTransfer::Export(drift::DataFolder::Find(drift::GameIdentity::kFolderName, options.dataDir),
                                                   options.exportFile, std::cerr);
            case Mode::Import:
                return drift::SaveTransfer::Import(drift::DataFolder::Find(drift::GameIdentity::kFolderName, options.dataDir),
                                                   options.importFile, std::cerr);
            case Mode::Replay:
#ifdef DRIFT_HAS_FRONTEND
                return drift::ReplayProgram::Run(options, &drift::ReplayWindow, std::cout, std::cerr);
#else
                return drift::ReplayProgram::Run(options, {}, std::cout, std::cerr);
#endif
            case Mode::Headless:
                if (!options.record.empty())
                    return drift::ConsoleReplay::Record(options, std::cin, std::cout, std::cerr, StopRequested);
                return drift::HeadlessProgram::RunConsole(options, std::cin, std::cout, std::cerr, StopRequested);
#ifdef DRIFT_HAS_FRONTEND
            case Mode::Game: return drift::RunWindow(options, StopRequested);
            case Mode::Screenshot: return drift::RunScreenshot(options);
            case Mode::FrameStats: return drift::RunFrameStats(options);
#else
            case Mode::Game:
                if (!options.record.empty()) {
                    std::fprintf(stderr, "drift: --record needs the window; this build records --headless only\n");
                    return 2;
                }
                return drift::RealtimeProgram::Run(options, StopRequested);
            case Mode::Screenshot:
            case Mode::FrameStats:
                std::fprintf(stderr, "drift: this build has no front-end (built with DRIFT_FRONTEND=OFF)\n");
                return 2;
#endif
        }
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drift: %s\n", e.what());
        return 1;
    }
}
