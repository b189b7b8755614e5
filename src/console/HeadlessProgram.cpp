/*
 * Puts a HeadlessConsole over a data folder and runs it in one of two ways: commands from a stream
 * or script starting at the machine's time, or a scenario from a fixed time and a default seed, so
 * its runs can be repeated. Both ways go through MakeConsole, which fills in the services, lets
 * the console build its first scene from them, and then adds the quit hook and the game's
 * bindings. Scenarios without a data folder get a temporary one that must outlive the console.
 */
#include "console/HeadlessProgram.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "console/AdvertBindings.h"
#include "console/GameBindings.h"
#include "console/RewardsCalendarBindings.h"
#include "console/ProgramServices.h"
#include "console/ScenarioRunner.h"
#include "core/GameIdentity.h"
#include "platform/engine/Scene.h"
#include "platform/services/DataFolder.h"
#include "scene/MainScene.h"

namespace drift {

namespace fs = std::filesystem;

namespace {

// A new empty folder under the system's temporary folder, removed when this goes away.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "drift-scenario-XXXXXX").string();
        // mkdtemp replaces the X's inside pattern itself, so the real name exists only after the
        // call and path_ is taken from it then.
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "temporary data folder");
        path_ = pattern;
    }
    ~TemporaryFolder() {
        // With an error code, a file that cannot be removed does not throw out of the destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

std::unique_ptr<Scene> HeadlessProgram::BuildScene(std::unique_ptr<Services> services, uint64_t seed) {
    auto scene = std::make_unique<Scene>(seed);
    // The services go in before the main scene is built, so that whatever the build creates can
    // already reach them.
    scene->SetServices(std::move(services));
    BuildMainScene(*scene);
    return scene;
}

std::unique_ptr<HeadlessConsole> HeadlessProgram::MakeConsole(const fs::path& dataDir, uint64_t seed,
                                                              DateTime clockStart, std::ostream* log,
                                                              const std::string& contentDir,
                                                              std::optional<DateTime> localStart,
                                                              bool newGameTutorial,
                                                              const std::function<std::unique_ptr<IWebForm>()>& webForm) {
    std::string warning;
    auto local = std::make_unique<ManualClock>(localStart.value_or(clockStart));
    // The two starts may have been read a moment apart, as in RunConsole, so the difference is
    // rounded to whole seconds: 14:00:00.0001 local against 12:00:00 UTC gives 7200.
    if (localStart) local->utcOffsetSeconds = std::round(localStart->SecondsSince(clockStart));
    auto services =
        ProgramServices::Make(dataDir, std::make_unique<ManualClock>(clockStart), std::move(local), warning);
    // Everything on the services must be set before they are moved into the console, whose
    // constructor already builds a scene from them.
    services->settings.contentDir = contentDir;
    services->settings.newGameTutorial = newGameTutorial;
    if (webForm) services->webForm = webForm();
    if (log)
        *log << "[info] Drift console: data folder " << dataDir.string() << ", seed " << seed
             << (contentDir.empty() ? "" : ", content " + contentDir) << '\n';
    if (log && !warning.empty()) *log << "[warning] " << warning << '\n';
    auto console =
        std::make_unique<HeadlessConsole>(&HeadlessProgram::BuildScene, std::move(services), seed, log);
    // The hook comes after the first scene is built, which is early enough because it is called
    // only when a scene quits.
    console->SetQuitHook(&ProgramServices::SaveProblem);
    GameBindings::Register(console->operations(), console->snapshots());
    AdvertBindings::RegisterCommands(*console);
    RewardsCalendarBindings::RegisterCommands(*console);
    return console;
}

int HeadlessProgram::RunConsole(const CommandLine& options, std::istream& in, std::ostream& out,
                                std::ostream& err, StopCheck stop) {
    std::ifstream script;
    // The script is opened first, so an unreadable one returns 2 before a data folder is looked up
    // or a scene is built.
    if (!OpenScript(options, script, err)) return 2;
    const fs::path dataDir = DataFolder::Find(GameIdentity::kFolderName, options.dataDir);
    const uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    // Both clocks of the machine at start: the trusted one in UTC, the calendar local.
    const DateTime utc = SystemClock(ClockZone::Utc).Now();
    auto console = MakeConsole(dataDir, seed, utc, &err, options.contentDir, SystemClock(ClockZone::Local).Now(), true,
                               options.webForm);
    console->SetInterrupt(std::move(stop));
    return console->Run(options.script.empty() ? in : script, out);
}

bool HeadlessProgram::OpenScript(const CommandLine& options, std::ifstream& script, std::ostream& err) {
    if (options.script.empty()) return true;
    script.open(options.script);
    if (script) return true;
    err << "drift: cannot read the script " << options.script << '\n';
    return false;
}

// Reads the file through a stream of its own, so the caller's stream stays at its start. The
// search ends at the first line that is neither empty nor a '#' line. The match is exact apart
// from a trailing carriage return: "# tutorial" counts as an ordinary comment. A file that cannot
// be opened gives false.
bool HeadlessProgram::ScriptAsksForTutorial(const std::string& path) {
    std::ifstream script(path);
    std::string line;
    while (std::getline(script, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "#tutorial") return true;
        if (!line.empty() && line.front() != '#') return false;
    }
    return false;
}

int HeadlessProgram::RunScenario(const CommandLine& options, std::ostream& out, std::ostream& err, StopCheck stop) {
    std::ifstream script(options.scenario);
    if (!script) {
        err << "drift: cannot read the scenario " << options.scenario << '\n';
        return 2;
    }
    // Declared before the console so that it is destroyed after it: the scene and its services are
    // gone before the folder is removed.
    std::unique_ptr<TemporaryFolder> fresh;
    if (options.dataDir.empty()) fresh = std::make_unique<TemporaryFolder>();
    const fs::path dataDir = fresh ? fresh->path() : fs::path(options.dataDir);
    auto console =
        MakeConsole(dataDir, options.seed.value_or(kScenarioSeed), ScenarioClockStart(), &err, options.contentDir,
                    std::nullopt, ScriptAsksForTutorial(options.scenario), options.webForm);
    if (stop) console->SetInterrupt(std::move(stop));
    ScenarioResult result = ScenarioRunner::Run(script, options.scenario, *console, &out);
    out << std::flush;
    if (!result.passed) {
        err << "FAIL " << result.message << '\n';
        return 1;
    }
    err << "PASS " << options.scenario << ": " << result.commands << " commands, " << result.checks
        << " checks\n";
    return 0;
}

int HeadlessProgram::ListScenarios(const CommandLine& options, std::ostream& out, std::ostream& err) {
    const fs::path folder = options.scenarioDir.empty() ? fs::path(kScenarioDir) : fs::path(options.scenarioDir);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        err << "drift: " << folder.string() << " is not a folder of scenarios\n";
        return 2;
    }
    std::vector<fs::path> scripts;
    // Errors while walking the folder land in ec instead of throwing, and end the loop. Nothing is
    // printed until the walk is over, so a failed listing never leaves a partial one on out.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".txt" && it->is_regular_file(ec)) scripts.push_back(it->path());
    if (ec) {
        err << "drift: cannot list " << folder.string() << ": " << ec.message() << '\n';
        return 2;
    }
    // Directory iteration has no defined order; sorting gives the same list on every run.
    std::sort(scripts.begin(), scripts.end());
    for (const fs::path& p : scripts) out << p.string() << '\n';
    return 0;
}

}  // namespace drift
