/*
 * Turns the program's arguments into a CommandLine and decides which single mode they ask for.
 * Parse works in two passes: a loop reads the options in any order into the fields, then a chain
 * of checks refuses combinations that don't belong together. The number helpers and Parse report
 * bad input by throwing std::invalid_argument, so a returned CommandLine has passed every check.
 * mode() then derives the mode from the fields that are filled in, as no mode is stored.
 */
#include "console/CommandLine.h"

#include <charconv>
#include <stdexcept>

namespace drift {

namespace {

// from_chars takes no sign or leading space for an unsigned type and stops at the first odd
// character. Requiring end to be the end of the text therefore refuses "12x" as well as "-1", and
// ec catches numbers above 64 bits.
uint64_t ParseSeed(const std::string& text) {
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("--seed needs a whole number from 0 to 18446744073709551615, not \"" +
                                    text + "\"");
    return value;
}

// Both limits are allowed values. The whole text must be used up, so "10.5" fails because parsing
// stops at the point; "-5" parses, and then fails any min of 0 or more.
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
    // For "540x960" x is 3, giving "540" and "960". A second x stays in the height text and is
    // refused there, as is the empty height of "540x".
    size_t x = text.find('x');
    if (x == std::string::npos) throw std::invalid_argument("--size needs WIDTHxHEIGHT, not \"" + text + "\"");
    w = ParseCount("--size width", text.substr(0, x), 64, 8192);
    h = ParseCount("--size height", text.substr(x + 1), 64, 8192);
}

}  // namespace

// The default size in this text is written out by hand, so it has to change together with width
// and height in CommandLine.
const char* CommandLine::Usage() {
    return "usage: drift [--headless [--script FILE] | --scenario FILE] [--data-dir DIR] [--seed N]\n"
           "       drift --list-scenarios [DIR]\n"
           "       drift --screenshot FILE --frames N [--script FILE] [--size WxH] [--seed N]\n"
           "       drift --frame-stats N [--size WxH] [--data-dir DIR]\n"
           "       drift --export FILE | --import FILE [--data-dir DIR]\n"
           "       drift [--headless] --record FILE [--data-dir DIR] [--seed N]\n"
           "       drift --replay FILE [--expect STATEFILE] [--partial] [--data-dir EMPTYDIR]\n"
           "  (no mode)          play the game (in a window); closing it or Ctrl-C saves and quits\n"
           "  --headless         the console: one command a line on standard input, one JSON reply a line\n"
           "  --script FILE      with --headless: read the commands from FILE; with --screenshot: run\n"
           "                     them before the shot\n"
           "  --scenario FILE    run a console script with #expect lines on a fresh data folder; exit 0 if "
           "it passes\n"
           "  --list-scenarios [DIR]\n"
           "                     print the scenario scripts (DIR/*.txt, else the tests' own), one a line\n"
           "  --screenshot FILE  play a game headless (the script, then N frames) and write its last frame\n"
           "                     as a PNG; a fresh game in a scratch folder unless --data-dir names one\n"
           "  --frame-stats N    draw N frames of the current game and print its frame times\n"
           "  --export FILE      write the save and the preferences into FILE (no window)\n"
           "  --import FILE      replace the save and the preferences with FILE's, after checking all of it;\n"
           "                     the replaced save goes to the backups\n"
           "  --record FILE      play (in the window, or the console with --headless) and write the seed,\n"
           "                     the starting save and every input to FILE, to attach to a bug report\n"
           "  --replay FILE      play a recording back headless at full speed on a scratch data folder and\n"
           "                     print its end state (JSON); exit 1 when it differs from the recorded one\n"
           "  --expect FILE      with --replay: the end state must also equal FILE's JSON\n"
           "  --partial          with --replay: play a recording cut short (the game crashed) as far as it goes\n"
           "  --size WxH         window or picture size in pixels (default 540x960)\n"
           "  --data-dir DIR     keep the save and preferences in DIR instead of $XDG_DATA_HOME/drift\n"
           "  --content-dir DIR  read the game's content (data/*.json) from DIR; else $DRIFT_CONTENT_DIR,\n"
           "                     else data/ next to the program, ../share/drift/data, the source tree\n"
           "  --seed N           seed of the game's random numbers\n";
}

// After Parse at most one of these tests holds, so the order matters only for a CommandLine filled
// in by other means. Recording is no mode of its own: with --record the result is Game or
// Headless, and the caller looks at record. The same goes for help, which has to be checked
// separately.
CommandLine::Mode CommandLine::mode() const {
    if (listScenarios) return Mode::ListScenarios;
    if (!replay.empty()) return Mode::Replay;
    if (!exportFile.empty()) return Mode::Export;
    if (!importFile.empty()) return Mode::Import;
    if (!scenario.empty()) return Mode::Scenario;
    if (!screenshot.empty()) return Mode::Screenshot;
    if (frameStats > 0) return Mode::FrameStats;
    if (headless) return Mode::Headless;
    return Mode::Game;
}

// A repeated option that takes a value overwrites the earlier one, so the last wins. --help only
// sets a flag and parsing goes on, so a bad option beside it still throws.
CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    // These record what was typed where the field alone can't tell: --script also sets headless, 0
    // is a valid --frames, and --size may repeat the default size.
    bool headlessAsked = false, framesGiven = false, sizeGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop doesn't read it as an option. The reference a still
        // names the option afterwards, which is why it can be used in messages.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") {
            cl.headless = true;
            headlessAsked = true;
        } else if (a == "--data-dir") {
            cl.dataDir = value();
            if (cl.dataDir.empty()) throw std::invalid_argument("--data-dir needs a folder");
        } else if (a == "--content-dir") {
            cl.contentDir = value();
            if (cl.contentDir.empty()) throw std::invalid_argument("--content-dir needs a folder");
        } else if (a == "--script") {
            cl.script = value();
            // A script alone means the console. headlessAsked stays false, so the checks below can
            // tell this from a typed --headless.
            cl.headless = true;
            if (cl.script.empty()) throw std::invalid_argument("--script needs a file");
        } else if (a == "--scenario") {
            cl.scenario = value();
            if (cl.scenario.empty()) throw std::invalid_argument("--scenario needs a file");
        } else if (a == "--list-scenarios") {
            cl.listScenarios = true;
            // The folder is optional: the next word, unless it is another option.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) cl.scenarioDir = args[++i];
        } else if (a == "--seed") {
            cl.seed = ParseSeed(value());
        } else if (a == "--screenshot") {
            cl.screenshot = value();
            if (cl.screenshot.empty()) throw std::invalid_argument("--screenshot needs a file");
        } else if (a == "--frames") {
            cl.frames = ParseCount(a, value(), 0, 10000000);
            framesGiven = true;
        } else if (a == "--frame-stats") {
            // The minimum is 1 because a frameStats of 0 means the option wasn't given.
            cl.frameStats = ParseCount(a, value(), 1, 1000000);
        } else if (a == "--size") {
            ParseSize(value(), cl.width, cl.height);
            sizeGiven = true;
        } else if (a == "--export") {
            cl.exportFile = value();
            if (cl.exportFile.empty()) throw std::invalid_argument("--export needs a file");
        } else if (a == "--import") {
            cl.importFile = value();
            if (cl.importFile.empty()) throw std::invalid_argument("--import needs a file");
        } else if (a == "--record") {
            cl.record = value();
            if (cl.record.empty()) throw std::invalid_argument("--record needs a file");
        } else if (a == "--replay") {
            cl.replay = value();
            if (cl.replay.empty()) throw std::invalid_argument("--replay needs a file");
        } else if (a == "--expect") {
            cl.expect = value();
            if (cl.expect.empty()) throw std::invalid_argument("--expect needs a file");
        } else if (a == "--partial") {
            cl.partial = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else {
            throw std::invalid_argument("unknown option \"" + a + "\"");
        }
    }
    // Counting the words catches any companion without listing the options: "--list-scenarios DIR"
    // is 2 words, and adding "--seed 1" makes 4.
    if (cl.listScenarios && (args.size() != (cl.scenarioDir.empty() ? 1u : 2u)))
        throw std::invalid_argument("--list-scenarios runs on its own");
    if (!cl.exportFile.empty() || !cl.importFile.empty()) {
        if (!cl.exportFile.empty() && !cl.importFile.empty())
            throw std::invalid_argument("--export and --import run one at a time");
        // cl.seed is tested for presence and not for its value, so --seed 0 is refused too. A
        // script is covered by cl.headless.
        if (cl.headless || !cl.scenario.empty() || !cl.screenshot.empty() || cl.frameStats > 0 || framesGiven ||
            sizeGiven || cl.seed)
            throw std::invalid_argument("--export and --import run on their own; only --data-dir goes with them");
    }
    // Must come before the screenshot block, which clears headless; here headless still stands for
    // --script as well.
    if (!cl.scenario.empty() && (cl.headless || !cl.screenshot.empty() || cl.frameStats > 0))
        throw std::invalid_argument("--scenario runs on its own; leave out --headless and --script");
    if (!cl.screenshot.empty()) {
        // Tests headlessAsked and not cl.headless, since a script is allowed with a screenshot and
        // would have set the latter.
        if (headlessAsked || cl.frameStats > 0)
            throw std::invalid_argument("--screenshot runs on its own; leave out --headless and --frame-stats");
        // Required even though frames has a default, so that a shot without extra frames is asked
        // for with --frames 0.
        if (!framesGiven) throw std::invalid_argument("--screenshot needs --frames N");
        // Without this the --size check at the end would refuse a screenshot that has a script.
        cl.headless = false;  // its script is run by the screenshot, not by the console
    } else if (framesGiven) {
        throw std::invalid_argument("--frames belongs to --screenshot");
    }
    if (cl.frameStats > 0 && cl.headless)
        throw std::invalid_argument("--frame-stats runs on its own; leave out --headless and --script");
    // headless is missing from this list on purpose: a console run, with or without a script, can
    // be recorded.
    if (!cl.record.empty() && (!cl.replay.empty() || !cl.scenario.empty() || !cl.screenshot.empty() ||
                               cl.frameStats > 0 || cl.listScenarios || !cl.exportFile.empty() ||
                               !cl.importFile.empty()))
        throw std::invalid_argument("--record goes with the game or --headless only");
    // The script is tested by itself because headlessAsked doesn't cover it. The seed is refused
    // here, while --record allows one.
    if (!cl.replay.empty() && (headlessAsked || !cl.script.empty() || !cl.scenario.empty() || !cl.screenshot.empty() ||
                               cl.frameStats > 0 || cl.listScenarios || !cl.exportFile.empty() ||
                               !cl.importFile.empty() || cl.seed || sizeGiven))
        throw std::invalid_argument("--replay runs on its own; only --expect, --partial, --data-dir and --content-dir go with it");
    // --expect and --partial only modify a replay, and mode() doesn't look at them, so without
    // this check they would be silently ignored.
    if (!cl.expect.empty() && cl.replay.empty()) throw std::invalid_argument("--expect belongs to --replay");
    if (cl.partial && cl.replay.empty()) throw std::invalid_argument("--partial belongs to --replay");
    // Has to follow the screenshot block, where headless has been cleared. What remains valid is
    // the game, the screenshot and the frame statistics.
    if (sizeGiven && (cl.headless || !cl.scenario.empty()))
        throw std::invalid_argument("--size has no meaning without a window or a picture");
    return cl;
}

}  // namespace drift
