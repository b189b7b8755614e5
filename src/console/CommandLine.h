#pragma once
// The options of the drift program:
//   drift [--data-dir DIR] [--seed N]                      the game in a window
//   drift --headless [--data-dir DIR] [--seed N]           the console
//   drift --screenshot FILE --frames N [--script FILE] [--size WxH]
//   drift --frame-stats N [--size WxH]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace drift {

struct CommandLine {
    enum class Mode { Window, Headless, Screenshot, FrameStats };

    Mode mode = Mode::Window;
    bool headless = false;  // Mode::Headless
    std::string dataDir;    // empty: the default data folder
    std::optional<uint64_t> seed;
    bool help = false;
    // Screenshot and frame statistics.
    std::string screenshot;  // PNG to write
    int frames = 0;          // frames to run before the shot, or to measure
    std::string script;      // console script run before the shot
    int width = 540, height = 960;

    // args without the program name. Throws std::invalid_argument naming the bad option or value.
    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace drift
