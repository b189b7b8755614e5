#pragma once
// The options of the drift program: drift [--headless] [--data-dir DIR] [--seed N] [--help].
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace drift {

struct CommandLine {
    bool headless = true;  // the only mode until the desktop window exists
    std::string dataDir;   // empty: the default data folder
    std::optional<uint64_t> seed;
    bool help = false;

    // args without the program name. Throws std::invalid_argument naming the bad option or value.
    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace drift
