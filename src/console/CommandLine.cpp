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

}  // namespace

const char* CommandLine::Usage() {
    return "usage: drift [--headless] [--data-dir DIR] [--seed N]\n"
           "  --headless      run without a window; standard input ends the game (the default for now)\n"
           "  --data-dir DIR  keep the save and preferences in DIR instead of $XDG_DATA_HOME/drift\n"
           "  --seed N        seed of the game's random numbers\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless")
            cl.headless = true;
        else if (a == "--data-dir") {
            cl.dataDir = value();
            if (cl.dataDir.empty()) throw std::invalid_argument("--data-dir needs a folder");
        } else if (a == "--seed")
            cl.seed = ParseSeed(value());
        else if (a == "--help" || a == "-h")
            cl.help = true;
        else
            throw std::invalid_argument("unknown option \"" + a + "\"");
    }
    return cl;
}

}  // namespace drift
