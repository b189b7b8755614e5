#pragma once
// The options of the drift program:
//   drift [--data-dir DIR] [--seed N]                  the game (in a window when built with one)
//   drift --headless [--script FILE] [--data-dir DIR] [--seed N]   the console on stdin (or FILE)
//   drift --scenario FILE [--data-dir DIR] [--seed N]  one console script with expectations
//   drift --list-scenarios [DIR]                       the scenario scripts (*.txt) of the tests, or of DIR
//   drift --screenshot FILE --frames N [--script FILE] [--size WxH] [--seed N]
//   drift --frame-stats N [--size WxH] [--data-dir DIR]
//   drift --export FILE [--data-dir DIR]                the save and preferences into one file
//   drift --import FILE [--data-dir DIR]                and back
//   drift [--headless] --record FILE ...               the game (or console), its inputs written to FILE
//   drift --replay FILE [--expect STATEFILE] [--data-dir EMPTYDIR]   a recording played back headless
// Every mode also takes --content-dir DIR (the game's data/*.json).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace drift {

class IWebForm;

struct CommandLine {
    enum class Mode { Game, Headless, Scenario, ListScenarios, Screenshot, FrameStats, Export, Import, Replay };

    bool headless = false;  // the console; without it the game runs (in a window, or in real time)
    std::string dataDir;    // empty: the default data folder (a fresh temporary one for --scenario)
    std::string contentDir; // --content-dir; after ContentFolder::Find in main, the folder in use
    std::optional<uint64_t> seed;
    std::string script;    // --headless reads its commands from this file instead of standard input;
                           // --screenshot runs it before the shot
    std::string scenario;  // run this scenario script and report whether it passed
    bool listScenarios = false;
    std::string scenarioDir;  // with listScenarios: the folder to list (empty: the tests' scenarios)
    bool help = false;
    // The front-end's runs.
    std::string screenshot;  // PNG to write
    int frames = 0;          // frames run before the shot (after the script)
    int frameStats = 0;      // frames to draw and measure
    int width = 540, height = 960;
    std::string exportFile;  // write the save and the preferences into this file
    std::string importFile;  // replace them with this file's
    std::string record;      // with the game or --headless: write the seed and every input here
    std::string replay;      // play this recording back headless and print its end state
    std::string expect;      // with --replay: the state (JSON) it must end in
    bool partial = false;    // with --replay: play a recording cut short as far as it goes
    // Not an option: main sets it where the build has a web form poster (libcurl, the front-end's);
    // without it feedback goes to the headless recorder.
    std::function<std::unique_ptr<IWebForm>()> webForm;

    Mode mode() const;

    // args without the program name. Throws std::invalid_argument naming the bad option or value.
    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace drift
