#include "console/CommandLine.h"

#include <charconv>
#include <stdexcept>

namespace drift {

namespace {

uint64_t ParseSeed(const std::string& text) {
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("--seed needs a whole number from 0 to 18446744073709551615, not \"" + text + "\"");
    return value;
}

int ParseCount(const std::string& option, const std::string& text, int min, int max) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        throw std::invalid_argument(option + " needs a whole number from " + std::to_string(min) + " to " +
                                    std::to_string(max) + ", not \"" + text + "\"");
    return value;
}

// "540x960": both sides from 64 to 8192 pixels.
void ParseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string::npos) throw std::invalid_argument("--size needs WIDTHxHEIGHT, not \"" + text + "\"");
    w = ParseCount("--size width", text.substr(0, x), 64, 8192);
    h = ParseCount("--size height", text.substr(x + 1), 64, 8192);
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: drift [--headless] [--data-dir DIR] [--seed N]\n"
           "       drift --screenshot FILE --frames N [--script FILE] [--size WxH]\n"
           "       drift --frame-stats N [--size WxH]\n"
           "  (no option)         play in a window\n"
           "  --headless          run without a window; standard input ends the game\n"
           "  --data-dir DIR      keep the save and preferences in DIR instead of $XDG_DATA_HOME/drift\n"
           "  --seed N            seed of the game's random numbers\n"
           "  --screenshot FILE   run a fresh game headless (N frames, after the console script when\n"
           "                      given) and write its last frame as a PNG; the player's save is not used\n"
           "  --frame-stats N     draw N frames of the current game and print frame times\n"
           "  --size WxH          picture or window size in pixels (default 540x960)\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    bool framesGiven = false, sizeGiven = false, scriptGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") {
            cl.headless = true;
            cl.mode = Mode::Headless;
        } else if (a == "--data-dir") {
            cl.dataDir = value();
            if (cl.dataDir.empty()) throw std::invalid_argument("--data-dir needs a folder");
        } else if (a == "--seed") {
            cl.seed = ParseSeed(value());
        } else if (a == "--screenshot") {
            cl.screenshot = value();
            if (cl.screenshot.empty()) throw std::invalid_argument("--screenshot needs a file name");
            cl.mode = Mode::Screenshot;
        } else if (a == "--frames") {
            cl.frames = ParseCount(a, value(), 0, 10000000);
            framesGiven = true;
        } else if (a == "--script") {
            cl.script = value();
            if (cl.script.empty()) throw std::invalid_argument("--script needs a file name");
            scriptGiven = true;
        } else if (a == "--size") {
            ParseSize(value(), cl.width, cl.height);
            sizeGiven = true;
        } else if (a == "--frame-stats") {
            cl.frames = ParseCount(a, value(), 1, 1000000);
            cl.mode = Mode::FrameStats;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else {
            throw std::invalid_argument("unknown option \"" + a + "\"");
        }
    }
    if (cl.headless && (cl.mode == Mode::Screenshot || cl.mode == Mode::FrameStats))
        throw std::invalid_argument("--headless cannot be combined with --screenshot or --frame-stats");
    if (!cl.screenshot.empty() && cl.mode == Mode::FrameStats)
        throw std::invalid_argument("--screenshot and --frame-stats are separate runs");
    if (cl.mode == Mode::Screenshot && !framesGiven) throw std::invalid_argument("--screenshot needs --frames N");
    if (cl.mode != Mode::Screenshot && (framesGiven || scriptGiven))
        throw std::invalid_argument(std::string(framesGiven ? "--frames" : "--script") + " belongs to --screenshot");
    if (sizeGiven && (cl.mode == Mode::Headless)) throw std::invalid_argument("--size has no meaning with --headless");
    return cl;
}

}  // namespace drift
