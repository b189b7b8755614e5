/*
 * Runs the game as a child process and judges what its saves held. SetUpMidGame plays a fixed
 * script into a data folder and then loads it once through CheckStart, which starts the game, asks
 * for its state, kills it and compares the gems with a lower and an upper bound. ReadReplies works
 * out from a run's output how many gems were given and how many of them a finished save covers.
 * The temp file functions compare two looks at a folder to tell whether a new temp file has
 * appeared.
 */
#include "CrashGame.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "ChildProcess.h"

namespace drift::crashtest {

using nlohmann::json;

// ReadReplies compares commands with this whole text to count gems, so a command that differs in
// any character adds nothing to the count.
const char* const kAddGem = "call CurrencyController.AddCurrency 1 Diamonds false";

namespace {

// The mid-game the kills play on: four rocks scanned, three outposts, five ships bought, four of
// them flying, one ship type at level 30, a minute of play.
const char* const kSetupScript = R"(call CurrencyController.EnsureGold 1000000000
call GameManager.ScanAsteroid 0
step 16
call GameManager.ScanAsteroid 1
step 16
call GameManager.ScanAsteroid 2
step 16
call GameManager.ScanAsteroid 3
step 16
call GameManager.BuildOutpost 0
call GameManager.BuildOutpost 1
call GameManager.BuildOutpost 2
call Outpost.Upgrade 0
call Outpost.Upgrade 1
call ShipManager.Purchase 0
call ShipManager.Purchase 0
call ShipManager.Purchase 0
call ShipManager.Purchase 1
call ShipManager.Purchase 1
call ShipManager.UpgradeTo 0 30
call ShipManager.SetTarget 0 0
call ShipManager.SelectShip 0
call ShipManager.SetTarget 0 1
call ShipManager.SelectShip 0
call ShipManager.SetTarget 1 0
call ShipManager.SelectShip 1
call ShipManager.SetTarget 2 0
call ShipManager.SelectShip 0
step 60
)";
// Both follow from the script above: three BuildOutpost calls, and UpgradeTo 0 30. Change them
// together, or CheckState reports lost outposts or levels.
constexpr int kSetupOutposts = 3;
constexpr int kSetupShipLevel = 30;

// Checks one reply of `state` against the mid-game and the bounds on the gems.
std::string CheckState(const json& s, std::optional<double> atLeast, std::optional<double> atMost) {
    if (!s.is_object() || s.value("ok", false) != true) return "state failed: " + s.dump();
    const json& save = s["save"];
    if (!save.is_object() || save.value("gameStarted", false) != true) return "the game did not start: " + save.dump();
    if (save.value("saveRefused", false)) return "the save was refused as unreadable: " + save.dump();
    if (!s["outposts"].is_array() || int(s["outposts"].size()) != kSetupOutposts)
        return "the field lost its outposts (a new game?): " + std::to_string(s["outposts"].size()) + " outposts";
    if (s["ships"][0].value("level", -1) != kSetupShipLevel)
        return "the fleet lost its levels: ship 0 at level " + s["ships"][0].value("level", json()).dump();
    if (!s["gems"].is_number()) return "gems is not a number: " + s["gems"].dump();
    const double gems = s["gems"].get<double>();
    // With bounds 7 and 9, a start with 6 gems has lost a finished save and one with 10 has more
    // than was handed out. Both ends are allowed, so 7, 8 and 9 pass.
    if (atLeast && gems < *atLeast)
        return "a completed save was lost: " + std::to_string(gems) + " gems loaded, " + std::to_string(*atLeast) +
               " were saved";
    if (atMost && gems > *atMost)
        return std::to_string(gems) + " gems loaded, more than the " + std::to_string(*atMost) + " the game was given";
    return "";
}

// Reads one line from fd within the time.
std::optional<std::string> ReadLine(int fd, std::chrono::milliseconds timeout) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The time left is worked out afresh on each pass, so a poll that is interrupted or runs out
    // goes round again without stretching the limit.
    while (true) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(left.count())) <= 0) continue;
        char c;
        // One byte at a time, so nothing after the newline is taken from the pipe. At end of file
        // a line without its newline is dropped.
        ssize_t n = ::read(fd, &c, 1);
        if (n <= 0) return std::nullopt;
        if (c == '\n') return line;
        line += c;
    }
}

}  // namespace

// Close-on-exec keeps the descriptor itself out of child programs; ChildProcess hands it over
// through dup2, whose copy stays open across exec.
int OpenForChild(const fs::path& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot open " + path.string());
    return fd;
}

std::string ReadText(const fs::path& path) {
    // A file that cannot be opened gives empty text, not an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// A last line without a newline is returned like a whole one, and a closing newline adds no empty
// line, so ReadReplies has to look at the end of the text itself.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The console's clock moves ahead of the machine's with every step, so a new start finding the
// save's time ahead of its own clock (and counting no time away) is how the game is meant to answer
// that, not a fault.
std::vector<std::string> Complaints(const std::string& log) {
    std::vector<std::string> out;
    for (const std::string& line : SplitLines(log)) {
        if (line.find("behind the last save: no time away is counted") != std::string::npos) continue;
        if (line.rfind("[error]", 0) == 0 || line.rfind("[warning]", 0) == 0 || line.rfind("drift:", 0) == 0)
            out.push_back(line);
    }
    return out;
}

std::string Joined(const std::vector<std::string>& lines, size_t most) {
    std::string s;
    for (size_t i = 0; i < lines.size() && i < most; ++i) s += "\n      " + lines[i];
    if (lines.size() > most) s += "\n      (" + std::to_string(lines.size() - most) + " more)";
    return s;
}

TempFiles FindTempFiles(const fs::path& folder) {
    TempFiles found;
    // The error code form keeps the walk from throwing when files come and go under it; on an
    // error the walk ends with what it has found.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find(".tmp") == std::string::npos) continue;
        struct stat st {};
        if (::stat(it->path().c_str(), &st) != 0) continue;
        found[fs::relative(it->path(), folder).string()] = {st.st_ino,
                                                           int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                                                           st.st_size};
    }
    return found;
}

// A name seen before counts as new when its inode, time or size differs, as when a later save
// makes the same temp file again. Files that are gone do not count.
bool NewTempFile(const TempFiles& before, const TempFiles& after) {
    for (const auto& [name, id] : after) {
        auto it = before.find(name);
        if (it == before.end() || it->second != id) return true;
    }
    return false;
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> GameArgs(const Options& o, const fs::path& dataDir, uint64_t seed) {
    return {o.drift, "--headless", "--data-dir", dataDir.string(), "--seed", std::to_string(seed)};
}

Loaded CheckStart(const Options& o, const fs::path& dataDir, const fs::path& work, std::optional<double> atLeast,
                  std::optional<double> atMost) {
    int in[2], out[2];
    // Without close-on-exec the child would also hold the parent's ends of the pipes, and would
    // not see its input end when the parent closes it.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    const fs::path errPath = work / "check.err";
    int err = OpenForChild(errPath, O_WRONLY | O_CREAT | O_TRUNC);
    Loaded result;
    {
        const auto started = std::chrono::steady_clock::now();
        ChildProcess game(GameArgs(o, dataDir, 7), {in[0], out[1], err});
        ::close(in[0]);
        ::close(out[1]);
        ::close(err);
        const char ask[] = "state\n";
        ssize_t w = ::write(in[1], ask, sizeof ask - 1);
        std::optional<std::string> reply =
            w == ssize_t(sizeof ask - 1) ? ReadLine(out[0], kStartTimeout) : std::nullopt;
        result.startUp =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
        // Asked before the kill, so that an end of the game's own is not mistaken for ours.
        if (auto status = game.Wait(0ms))
            result.problem = "the game ended at start (" + ChildProcess::Describe(*status) + ")";
        game.Kill();
        ::close(in[1]);
        ::close(out[0]);
        if (result.problem.empty() && !reply) result.problem = "no reply to state";
        if (result.problem.empty()) {
            try {
                json s = json::parse(*reply);
                result.problem = CheckState(s, atLeast, atMost);
                if (s["gems"].is_number()) result.gems = s["gems"].get<double>();
            } catch (const json::exception& e) {
                result.problem = std::string("the reply to state is not JSON: ") + e.what();
            }
        }
    }
    // Read once the game has been killed and reaped, so it can log nothing more. Complaints are
    // added to a problem already found.
    const std::vector<std::string> complaints = Complaints(ReadText(errPath));
    if (!complaints.empty())
        result.problem += (result.problem.empty() ? "" : "; ") + std::string("the start logged:") + Joined(complaints);
    return result;
}

void SetUpMidGame(const Options& o, const fs::path& dataDir, const fs::path& work) {
    const fs::path script = work / "setup.txt", errPath = work / "setup.err";
    WriteText(script, kSetupScript);
    int err = OpenForChild(errPath, O_WRONLY | O_CREAT | O_TRUNC);
    std::vector<std::string> args = GameArgs(o, dataDir, 12345);
    args.insert(args.end(), {"--script", script.string()});
    ChildProcess setup(args, {-1, -1, err});
    ::close(err);
    auto status = setup.Wait(kRunTimeout);
    if (!status || *status != 0)
        throw std::runtime_error("the mid-game could not be set up (" +
                                 (status ? ChildProcess::Describe(*status) : std::string("timed out")) + "):" +
                                 Joined(Complaints(ReadText(errPath))));
    // An exit status of 0 tells only how the script run ended; a fresh start shows that what it
    // left on disk loads.
    Loaded check = CheckStart(o, dataDir, work, std::nullopt, std::nullopt);
    if (!check.problem.empty()) throw std::runtime_error("the mid-game does not load: " + check.problem);
}

// These commands count as a finished save once they are answered. Only the start of the text is
// compared, so arguments may follow.
bool Saves(const std::string& command) {
    return command.rfind("away", 0) == 0 || command.rfind("restart", 0) == 0;
}

Played ReadReplies(const std::vector<std::string>& commands, const std::string& out) {
    Played p;
    std::vector<std::string> lines = SplitLines(out);
    // A kill can cut the last line short: a line that does not parse counts as no reply.
    if (!out.empty() && out.back() != '\n' && !lines.empty()) lines.pop_back();
    for (size_t i = 0; i < lines.size() && i < commands.size(); ++i) {
        json r;
        try {
            r = json::parse(lines[i]);
        } catch (const json::exception&) {
            // As the last line it is taken as cut short by the kill; any earlier one is a problem.
            if (i + 1 == lines.size()) break;
            p.problem = "reply " + std::to_string(i + 1) + " is not JSON: " + lines[i];
            return p;
        }
        if (r.value("ok", false) != true) {
            p.problem = "\"" + commands[i] + "\" failed: " + r.dump();
            return p;
        }
        p.answered = i + 1;
        // The first command has to be one whose reply holds gems, as it sets the starting count.
        if (i == 0) {
            p.startGems = r["gems"].get<double>();
            p.saved = p.given = *p.startGems;
        } else if (commands[i] == kAddGem) {
            p.given += 1;
        } else if (Saves(commands[i])) {
            // From 5 gems, two answered gems, a save and one more gem leave given at 8 and saved
            // at 7: the last gem is not covered by a finished save.
            p.saved = p.given;
            ++p.saves;
        }
    }
    return p;
}

}  // namespace drift::crashtest
