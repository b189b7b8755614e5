#pragma once
// The options of the drift program:
//   drift [--data-dir DIR] [--seed N]                  the game in real time until input ends
//   drift --headless [--script FILE] [--data-dir DIR] [--seed N]   the console on stdin (or FILE)
//   drift --scenario FILE [--data-dir DIR] [--seed N]  one console script with expectations
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace drift {

struct CommandLine {
    bool headless = false;  // the console; without it the real-time loop runs
    std::string dataDir;    // empty: the default data folder (a fresh temporary one for --scenario)
    std::optional<uint64_t> seed;
    std::string script;    // --headless reads its commands from this file instead of standard input
    std::string scenario;  // run this scenario script and report whether it passed
    bool help = false;

    // args without the program name. Throws std::invalid_argument naming the bad option or value.
    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace drift
