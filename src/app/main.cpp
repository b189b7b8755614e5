// drift: the game. For now it runs headless: it loads the save from the data folder, runs in real
// time, and saves and exits when standard input ends or on SIGINT/SIGTERM.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "console/CommandLine.h"
#include "console/InputLines.h"
#include "console/RealtimeLoop.h"
#include "core/SaveManager.h"
#include "platform/engine/Scene.h"
#include "platform/services/DataFolder.h"
#include "platform/services/FilePrefs.h"
#include "platform/services/FileSaveStore.h"
#include "platform/services/Services.h"
#include "scene/MainScene.h"

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

extern "C" void OnStopSignal(int) { g_stopRequested = 1; }

// No SA_RESTART: the signal also cuts the loop's wait on standard input short.
void InstallStopHandlers() {
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

void LogToStderr(const drift::LogLine& line) {
    if (line.level == drift::LogLevel::Info)
        std::fprintf(stderr, "%s\n", line.text.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", drift::LogLevelName(line.level), line.text.c_str());
}

std::unique_ptr<drift::Services> RealServices(drift::Scene& scene, const std::filesystem::path& dataDir) {
    auto s = drift::Services::Headless();
    s->saveStore = std::make_unique<drift::FileSaveStore>(dataDir);
    auto prefs = std::make_unique<drift::FilePrefs>(dataDir / "prefs.json");
    if (!prefs->loadError().empty())
        scene.log().Warning("Preferences could not be read, starting without them: " + prefs->loadError());
    s->prefs = std::move(prefs);
    s->trustedClock = std::make_unique<drift::SystemClock>();
    s->localClock = std::make_unique<drift::SystemClock>();
    return s;
}

int RunHeadless(const drift::CommandLine& options) {
    const std::filesystem::path dataDir = drift::DataFolder::Find(options.dataDir);
    const uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    drift::Scene scene(seed);
    scene.log().SetSink(LogToStderr);
    scene.log().Info("Drift: data folder " + dataDir.string() + ", seed " + std::to_string(seed));
    scene.SetServices(RealServices(scene, dataDir));
    drift::BuildMainScene(scene);

    InstallStopHandlers();
    drift::InputLines input(STDIN_FILENO);
    drift::RealtimeLoop loop(scene, input, [] { return g_stopRequested != 0; });
    loop.Run();

    scene.Quit();
    int status = 0;
    if (drift::SaveManager* saves = scene.Instance<drift::SaveManager>(); saves && saves->lastSaveFailed()) {
        std::fprintf(stderr, "drift: the game was not saved (see the log above)\n");
        status = 1;
    }
    try {
        scene.services().prefs->Save();
    } catch (const std::exception& e) {
        scene.log().Error(std::string("Preferences not saved: ") + e.what());
        status = 1;
    }
    return status;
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
    try {
        return RunHeadless(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drift: %s\n", e.what());
        return 1;
    }
}
