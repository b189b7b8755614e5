#pragma once
// `drift --headless` and `drift --scenario`: the console over the main scene and the data folder.
// The clocks are ManualClocks: from the system time for the console, from a fixed moment for
// scenarios (so their expectations may name dates); `step`, `away` and `restart` move them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>

#include "console/CommandLine.h"
#include "console/HeadlessConsole.h"
#include "platform/services/DateTime.h"

namespace drift {

class HeadlessProgram {
public:
    using StopCheck = std::function<bool()>;

    // Commands from in (or the --script file) until quit, end of input or stop(); replies on out,
    // log lines on err. Returns 0, 1 when the game could not be saved, 2 for an unreadable script.
    static int RunConsole(const CommandLine& options, std::istream& in, std::ostream& out, std::ostream& err,
                          StopCheck stop);
    // The --scenario file on a fresh temporary data folder (or --data-dir). The transcript goes to
    // out, the verdict and log lines to err. Returns 0 when it passed, 1 when not (also when stop()
    // ended it), 2 when unreadable.
    static int RunScenario(const CommandLine& options, std::ostream& out, std::ostream& err, StopCheck stop = {});
    // The scenario scripts of options.scenarioDir (else of the tests, kScenarioDir): the path of every
    // *.txt file in it, sorted by name, one a line on out. Returns 0, or 2 (and says why on err) when
    // the folder cannot be listed.
    static int ListScenarios(const CommandLine& options, std::ostream& out, std::ostream& err);

    // A console over dataDir with the game's bindings, clocks starting at clockStart (the local
    // calendar at localStart when given, clockStart being UTC then). Throws DataFolderBusy when
    // another drift holds the folder.
    static std::unique_ptr<HeadlessConsole> MakeConsole(const std::filesystem::path& dataDir, uint64_t seed,
                                                        DateTime clockStart, std::ostream* log,
                                                        const std::string& contentDir = "",
                                                        std::optional<DateTime> localStart = std::nullopt,
                                                        bool newGameTutorial = false,
                                                        const std::function<std::unique_ptr<IWebForm>()>& webForm = {});
    // Console scripts (scenarios, screenshot scripts) start a new game past the tutorial unless a
    // line "#tutorial" comes before their first command.
    static bool ScriptAsksForTutorial(const std::string& path);
    // --script's file opened into `script` (nothing to open without one); false, said on err, when
    // it cannot be read.
    static bool OpenScript(const CommandLine& options, std::ifstream& script, std::ostream& err);
    // The factory of the console: the main scene over the given services.
    static std::unique_ptr<Scene> BuildScene(std::unique_ptr<Services> services, uint64_t seed);

    static constexpr uint64_t kScenarioSeed = 12345;
    static constexpr const char* kScenarioDir = DRIFT_SCENARIO_DIR;
    static DateTime ScenarioClockStart() { return DateTime::FromParts(2026, 1, 1, 12, 0, 0); }
};

}  // namespace drift
