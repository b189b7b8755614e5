// drift_crashtest: kills the game with SIGKILL at random moments while it plays and saves a mid-game
// field, starts it again after every kill and checks that the save loads as it was written (no
// damage, no recovery, no fresh game) and that no completed save is lost. The game's own replies say
// which saves completed: the console answers `away` and `restart` only after their save is on disk.
//
// Each game raises the gems by one before every save, so the gems a new start loads must lie between
// the last value whose save was answered and the last value the game was given.
//
//   drift_crashtest --drift PATH [--kills N] [--two-games ROUNDS] [--require-lock] [--seed S]
//                   [--max-delay-ms MS] [--keep]
//
// --two-games starts two games on one data folder, at the same moment and one after the other, and
// reports what happens; with --require-lock every second game must refuse to start, exit non-zero
// and name the process holding the folder, and the first game's saves must all survive.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"

namespace drift {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;

constexpr const char* kAddGem = "call CurrencyController.AddCurrency 1 Diamonds false";
constexpr auto kStartTimeout = 60s;   // an address-sanitized debug build starts slowly on a busy machine
constexpr auto kRunTimeout = 300s;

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
constexpr int kSetupOutposts = 3;
constexpr int kSetupShipLevel = 30;

struct Options {
    std::string drift;
    int kills = 50;
    int twoGameRounds = 0;
    bool requireLock = false;
    uint64_t seed = std::random_device{}();
    int maxDelayMs = 150;
    bool keep = false;
};

[[noreturn]] void Usage(const std::string& problem) {
    std::cerr << "drift_crashtest: " << problem << "\n"
              << "usage: drift_crashtest --drift PATH [--kills N] [--two-games ROUNDS] [--require-lock] [--seed S]\n"
              << "                       [--max-delay-ms MS] [--keep]\n";
    std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    auto value = [&](int& i) -> std::string {
        if (i + 1 >= argc) Usage(std::string(argv[i]) + " needs a value");
        return argv[++i];
    };
    auto number = [&](int& i) -> long long {
        const std::string name = argv[i], text = value(i);
        try {
            size_t used = 0;
            long long n = std::stoll(text, &used);
            if (used != text.size() || n < 0) throw std::invalid_argument(text);
            return n;
        } catch (const std::exception&) {
            Usage(name + " takes a whole number, got \"" + text + "\"");
        }
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--drift") o.drift = value(i);
        else if (a == "--kills") o.kills = int(number(i));
        else if (a == "--two-games") o.twoGameRounds = int(number(i));
        else if (a == "--require-lock") o.requireLock = true;
        else if (a == "--seed") o.seed = uint64_t(number(i));
        else if (a == "--max-delay-ms") o.maxDelayMs = int(number(i));
        else if (a == "--keep") o.keep = true;
        else Usage("unknown option " + a);
    }
    if (o.drift.empty()) Usage("--drift names the game program");
    if (o.maxDelayMs < 1) Usage("--max-delay-ms must be at least 1");
    return o;
}

// ---- Files

int OpenForChild(const fs::path& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot open " + path.string());
    return fd;
}

std::string ReadText(const fs::path& path) {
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

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Log lines of the game that say something went wrong. The console's clock moves ahead of the
// machine's with every step, so a new start finding the save's time ahead of its own clock (and
// counting no time away) is how the game is meant to answer that, not a fault.
std::vector<std::string> Complaints(const std::string& log) {
    std::vector<std::string> out;
    for (const std::string& line : SplitLines(log)) {
        if (line.find("behind the last save: no time away is counted") != std::string::npos) continue;
        if (line.rfind("[error]", 0) == 0 || line.rfind("[warning]", 0) == 0 || line.rfind("drift:", 0) == 0)
            out.push_back(line);
    }
    return out;
}

std::string Joined(const std::vector<std::string>& lines, size_t most = 6) {
    std::string s;
    for (size_t i = 0; i < lines.size() && i < most; ++i) s += "\n      " + lines[i];
    if (lines.size() > most) s += "\n      (" + std::to_string(lines.size() - most) + " more)";
    return s;
}

// Half-written files: every name with ".tmp" in it, with what tells one write from the next.
using TempFiles = std::map<std::string, std::tuple<ino_t, int64_t, off_t>>;

TempFiles FindTempFiles(const fs::path& folder) {
    TempFiles found;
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

// ---- The game

std::vector<std::string> GameArgs(const Options& o, const fs::path& dataDir, uint64_t seed) {
    return {o.drift, "--headless", "--data-dir", dataDir.string(), "--seed", std::to_string(seed)};
}

// What a start loaded, read from its first `state`.
struct Loaded {
    std::string problem;  // empty when the start is sound
    double gems = 0;
    std::chrono::microseconds startUp{0};  // from the start to the reply
};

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
    while (true) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(left.count())) <= 0) continue;
        char c;
        ssize_t n = ::read(fd, &c, 1);
        if (n <= 0) return std::nullopt;
        if (c == '\n') return line;
        line += c;
    }
}

// Starts the game, asks for `state`, checks it and the start's log, and kills the game (which then
// saves nothing).
Loaded CheckStart(const Options& o, const fs::path& dataDir, const fs::path& work, std::optional<double> atLeast,
                  std::optional<double> atMost) {
    int in[2], out[2];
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
    Loaded check = CheckStart(o, dataDir, work, std::nullopt, std::nullopt);
    if (!check.problem.empty()) throw std::runtime_error("the mid-game does not load: " + check.problem);
}

// ---- One game killed at a random moment

// The commands of a run: state, then gems raised one at a time with a save, a restart (which saves)
// or some play after each. Far more than a run gets through before its kill.
std::vector<std::string> PlayCommands(std::mt19937_64& rng, int rounds) {
    std::vector<std::string> commands = {"state"};
    std::uniform_int_distribution<int> pick(0, 99);
    for (int i = 0; i < rounds; ++i) {
        commands.push_back(kAddGem);
        const int p = pick(rng);
        commands.push_back(p < 60 ? "away 0" : p < 75 ? "restart 0" : p < 95 ? "step 0.25" : "step 31");
    }
    return commands;
}

bool Saves(const std::string& command) {
    return command.rfind("away", 0) == 0 || command.rfind("restart", 0) == 0;
}

// What the replies of a run say.
struct Played {
    std::string problem;
    std::optional<double> startGems;  // from the first state
    double saved = 0;                 // gems of the last answered save (startGems when none)
    double given = 0;                 // gems after the last answered raise
    size_t answered = 0;              // commands answered
    int saves = 0;                    // saves answered
};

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
            if (i + 1 == lines.size()) break;
            p.problem = "reply " + std::to_string(i + 1) + " is not JSON: " + lines[i];
            return p;
        }
        if (r.value("ok", false) != true) {
            p.problem = "\"" + commands[i] + "\" failed: " + r.dump();
            return p;
        }
        p.answered = i + 1;
        if (i == 0) {
            p.startGems = r["gems"].get<double>();
            p.saved = p.given = *p.startGems;
        } else if (commands[i] == kAddGem) {
            p.given += 1;
        } else if (Saves(commands[i])) {
            p.saved = p.given;
            ++p.saves;
        }
    }
    return p;
}

struct KillFigures {
    int kills = 0, checked = 0, failures = 0;  // failures: kills after which something was wrong
    bool failedThisKill = false;
    int duringStart = 0, duringSaveCommand = 0, duringOther = 0, idle = 0;
    int halfWritten = 0;  // kills that left a new temporary file behind: inside a write
    int saves = 0;
    double firstGems = 0, lastGems = 0;
};

void Fail(KillFigures& f, int kill, const std::string& problem) {
    if (!f.failedThisKill) ++f.failures;
    f.failedThisKill = true;
    std::cout << "FAIL after kill " << kill << ": " << problem << std::endl;
}

bool RunKills(const Options& o, const fs::path& pristine, const fs::path& dataDir, const fs::path& work) {
    std::mt19937_64 rng(o.seed);
    KillFigures f;
    Loaded loaded = CheckStart(o, dataDir, work, std::nullopt, std::nullopt);
    f.firstGems = loaded.gems;
    double saved = loaded.gems, given = loaded.gems;
    const fs::path commandsPath = work / "commands.txt", outPath = work / "run.out", errPath = work / "run.err";
    for (int k = 1; k <= o.kills; ++k) {
        f.failedThisKill = false;
        const std::vector<std::string> commands = PlayCommands(rng, 2000);
        std::string text;
        for (const std::string& c : commands) text += c + "\n";
        WriteText(commandsPath, text);
        const TempFiles tempBefore = FindTempFiles(dataDir);
        int in = OpenForChild(commandsPath, O_RDONLY);
        int out = OpenForChild(outPath, O_WRONLY | O_CREAT | O_TRUNC);
        int err = OpenForChild(errPath, O_WRONLY | O_CREAT | O_TRUNC);
        // The kills fall from the start (a slow sanitized build starts slowly) to max-delay-ms later.
        const int64_t window = loaded.startUp.count() + int64_t(o.maxDelayMs) * 1000;
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int64_t>(0, window)(rng));
        {
            ChildProcess game(GameArgs(o, dataDir, rng()), {in, out, err});
            ::close(in);
            ::close(out);
            ::close(err);
            std::this_thread::sleep_for(delay);
            const int status = game.Kill();
            ++f.kills;
            if (!WIFSIGNALED(status)) Fail(f, k, "the game ended before its kill (" + ChildProcess::Describe(status) + ")");
        }
        if (NewTempFile(tempBefore, FindTempFiles(dataDir))) ++f.halfWritten;

        Played p = ReadReplies(commands, ReadText(outPath));
        const std::vector<std::string> complaints = Complaints(ReadText(errPath));
        if (!p.problem.empty()) Fail(f, k, p.problem);
        if (!complaints.empty()) Fail(f, k, "the killed game logged:" + Joined(complaints));
        if (p.startGems && *p.startGems != loaded.gems)
            Fail(f, k, "the game started with " + std::to_string(*p.startGems) + " gems, the check before saw " +
                           std::to_string(loaded.gems));
        if (p.answered == 0) ++f.duringStart;
        else if (p.answered == commands.size()) ++f.idle;
        else if (Saves(commands[p.answered])) ++f.duringSaveCommand;
        else ++f.duringOther;
        if (p.startGems) {
            saved = p.saved;
            given = p.given;
        }
        f.saves += p.saves;

        loaded = CheckStart(o, dataDir, work, saved, given);
        ++f.checked;
        if (!loaded.problem.empty()) {
            Fail(f, k, loaded.problem);
            // Each kill is a trial of its own: go on from the mid-game, not from a damaged folder.
            fs::remove_all(dataDir);
            fs::copy(pristine, dataDir, fs::copy_options::recursive);
            loaded = CheckStart(o, dataDir, work, std::nullopt, std::nullopt);
            if (!loaded.problem.empty()) throw std::runtime_error("the mid-game no longer loads: " + loaded.problem);
        }
        saved = given = loaded.gems;
        f.lastGems = loaded.gems;
        if (k % 100 == 0) std::cout << "  " << k << " kills, " << f.failures << " followed by a failure" << std::endl;
    }
    const TempFiles strays = FindTempFiles(dataDir);
    std::cout << "crash test: " << f.kills << " kills (seed " << o.seed << ", delays from 0 to start-up + "
              << o.maxDelayMs << " ms), " << f.checked << " starts checked, " << f.failures << " kills followed by a failure\n"
              << "  killed during start-up " << f.duringStart << ", during a save command (away, restart) "
              << f.duringSaveCommand << ", during other commands " << f.duringOther << ", idle " << f.idle << "\n"
              << "  kills that left a half-written file behind: " << f.halfWritten << "\n"
              << "  saves answered before the kills: " << f.saves << "; gems " << f.firstGems << " -> " << f.lastGems
              << "\n  files in the data folder at the end:";
    for (const std::string& name : ListFiles(dataDir)) std::cout << " " << name;
    std::cout << std::endl;
    // A killed writer may leave its temporary file; the next ones must not pile up with every kill.
    if (strays.size() > 3) {
        std::cout << "FAIL: " << strays.size() << " temporary files are left in the data folder" << std::endl;
        return false;
    }
    return f.failures == 0;
}

// ---- Two games on one folder

struct GameOutcome {
    int status = 0;
    bool timedOut = false;
    Played played;
    std::vector<std::string> complaints;
    std::string log;
};

// Whether the log names the process as a whole number.
bool NamesPid(const std::string& log, pid_t pid) {
    return std::regex_search(log, std::regex("(^|[^0-9])" + std::to_string(pid) + "([^0-9]|$)"));
}

struct TwoGameFigures {
    int rounds = 0, bothRan = 0, oneRefused = 0, refusalNamedHolder = 0, failedSaves = 0, unreadable = 0,
        lostSaves = 0, problems = 0;
};

class TwoGames {
public:
    TwoGames(const Options& o, const fs::path& pristine, const fs::path& work) : o_(o), pristine_(pristine), work_(work) {}

    // Both started at once; each raises its gems and saves kRounds times, then quits.
    void AtOnce(int round, TwoGameFigures& f) {
        const fs::path dataDir = FreshFolder(round);
        const std::vector<std::string> commands = Commands();
        WriteText(work_ / "two.txt", Text(commands));
        std::vector<std::unique_ptr<ChildProcess>> games;
        for (int g = 0; g < 2; ++g) games.push_back(Start(dataDir, g, work_ / "two.txt"));
        std::vector<GameOutcome> outcomes;
        for (int g = 0; g < 2; ++g) outcomes.push_back(Finish(*games[g], g, commands));
        Judge(round, "at once", dataDir, games, outcomes, f);
    }

    // The second started once the first has loaded and answered.
    void OneAfterTheOther(int round, TwoGameFigures& f) {
        const fs::path dataDir = FreshFolder(round);
        const std::vector<std::string> commands = Commands();
        WriteText(work_ / "two.txt", Text(commands));
        int in[2];
        if (::pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        std::vector<std::unique_ptr<ChildProcess>> games;
        games.push_back(StartWithInput(dataDir, 0, in[0]));
        ::close(in[0]);
        WriteAll(in[1], "state\n");
        // The first game is running once its state reply is on disk.
        bool answered = false;
        for (auto end = std::chrono::steady_clock::now() + kStartTimeout; std::chrono::steady_clock::now() < end;) {
            if (ReadText(OutPath(0)).find('\n') != std::string::npos) {
                answered = true;
                break;
            }
            std::this_thread::sleep_for(1ms);
        }
        games.push_back(Start(dataDir, 1, work_ / "two.txt"));
        GameOutcome second = Finish(*games[1], 1, commands);
        // Then the first plays its rounds too and quits.
        WriteAll(in[1], Text(std::vector<std::string>(commands.begin() + 1, commands.end())));
        ::close(in[1]);
        GameOutcome first = Finish(*games[0], 0, commands);
        if (!answered) first.played.problem = "no reply to the first state";
        std::vector<GameOutcome> outcomes = {first, second};
        Judge(round, "one after the other", dataDir, games, outcomes, f);
    }

private:
    static constexpr int kRounds = 100;

    fs::path OutPath(int g) const { return work_ / ("two" + std::to_string(g) + ".out"); }
    fs::path ErrPath(int g) const { return work_ / ("two" + std::to_string(g) + ".err"); }

    static std::string Text(const std::vector<std::string>& commands) {
        std::string t;
        for (const std::string& c : commands) t += c + "\n";
        return t;
    }

    static void WriteAll(int fd, const std::string& text) {
        size_t done = 0;
        while (done < text.size()) {
            ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n <= 0) return;  // the game has gone; its outcome says why
            done += size_t(n);
        }
    }

    static std::vector<std::string> Commands() {
        std::vector<std::string> c = {"state"};
        for (int i = 0; i < kRounds; ++i) c.insert(c.end(), {kAddGem, "away 0"});
        return c;
    }

    fs::path FreshFolder(int round) const {
        const fs::path dataDir = work_ / ("two-games-" + std::to_string(round));
        fs::remove_all(dataDir);
        fs::copy(pristine_, dataDir, fs::copy_options::recursive);
        return dataDir;
    }

    std::unique_ptr<ChildProcess> StartWithInput(const fs::path& dataDir, int g, int in) {
        int out = OpenForChild(OutPath(g), O_WRONLY | O_CREAT | O_TRUNC);
        int err = OpenForChild(ErrPath(g), O_WRONLY | O_CREAT | O_TRUNC);
        auto game = std::make_unique<ChildProcess>(GameArgs(o_, dataDir, 100 + g), ChildProcess::Streams{in, out, err});
        ::close(out);
        ::close(err);
        return game;
    }

    std::unique_ptr<ChildProcess> Start(const fs::path& dataDir, int g, const fs::path& commands) {
        int in = OpenForChild(commands, O_RDONLY);
        auto game = StartWithInput(dataDir, g, in);
        ::close(in);
        return game;
    }

    GameOutcome Finish(ChildProcess& game, int g, const std::vector<std::string>& commands) {
        GameOutcome out;
        std::optional<int> status = game.Wait(kRunTimeout);
        out.timedOut = !status;
        out.status = status ? *status : game.Kill();
        out.played = ReadReplies(commands, ReadText(OutPath(g)));
        out.log = ReadText(ErrPath(g));
        out.complaints = Complaints(out.log);
        return out;
    }

    void Judge(int round, const std::string& how, const fs::path& dataDir,
               const std::vector<std::unique_ptr<ChildProcess>>& games, const std::vector<GameOutcome>& outcomes,
               TwoGameFigures& f) {
        ++f.rounds;
        std::vector<int> ran, refused;
        for (int g = 0; g < 2; ++g) {
            const GameOutcome& o = outcomes[g];
            const bool refusedStart = WIFEXITED(o.status) && WEXITSTATUS(o.status) != 0 && o.played.answered == 0;
            (refusedStart ? refused : ran).push_back(g);
            for (const std::string& line : o.complaints)
                if (line.find("sav") != std::string::npos || line.find("rename") != std::string::npos) {
                    ++f.failedSaves;
                    break;
                }
        }
        std::string report = "round " + std::to_string(round) + " (" + how + "):";
        for (int g = 0; g < 2; ++g) {
            const GameOutcome& o = outcomes[g];
            report += " game " + std::to_string(g) + " pid " + std::to_string(games[g]->pid()) + " " +
                      (o.timedOut ? "timed out" : ChildProcess::Describe(o.status)) + ", " +
                      std::to_string(o.played.answered) + " replies, " + std::to_string(o.played.saves) + " saves" +
                      (o.played.problem.empty() ? "" : " (" + o.played.problem + ")") + Joined(o.complaints, 1) + ";";
        }
        if (ran.size() == 2) ++f.bothRan;
        bool namedHolder = false;
        if (refused.size() == 1) {
            ++f.oneRefused;
            namedHolder = NamesPid(outcomes[refused[0]].log, games[1 - refused[0]]->pid());
            f.refusalNamedHolder += namedHolder;
        }
        // What the last save to finish holds: every game that ran ends at its start + kRounds gems
        // (each loaded the folder when it started), and whichever game saved last wins.
        std::vector<double> finals;
        for (int g : ran)
            if (outcomes[g].played.startGems) finals.push_back(*outcomes[g].played.startGems + kRounds);
        Loaded after = CheckStart(o_, dataDir, work_, std::nullopt, std::nullopt);
        if (!after.problem.empty()) {
            ++f.unreadable;
        } else if (!finals.empty() && std::find(finals.begin(), finals.end(), after.gems) == finals.end()) {
            ++f.lostSaves;
            after.problem = "a completed save was lost: " + std::to_string(after.gems) + " gems loaded, the games ended at";
            for (double v : finals) after.problem += " " + std::to_string(v);
        }
        report += " then: " + (after.problem.empty() ? "the save loads with " + std::to_string(after.gems) + " gems"
                                                     : after.problem);
        bool sound = after.problem.empty();
        for (int g : ran) sound = sound && outcomes[g].played.problem.empty() && outcomes[g].complaints.empty();
        if (o_.requireLock && !(refused.size() == 1 && namedHolder)) {
            sound = false;
            report += " [the lock let both games run or the refusal did not name the holder]";
        }
        if (!sound) ++f.problems;
        std::cout << (sound ? "  " : "  PROBLEM ") << report << std::endl;
    }

    const Options& o_;
    fs::path pristine_, work_;
};

bool RunTwoGames(const Options& o, const fs::path& pristine, const fs::path& work) {
    TwoGames two(o, pristine, work);
    TwoGameFigures f;
    for (int r = 1; r <= o.twoGameRounds; ++r) {
        two.AtOnce(r, f);
        two.OneAfterTheOther(r, f);
    }
    std::cout << "two games on one folder: " << f.rounds << " rounds (" << o.twoGameRounds
              << " started at once, as many one after the other): both ran " << f.bothRan << ", one refused "
              << f.oneRefused << " (naming the other's pid " << f.refusalNamedHolder << "); games that logged a save problem "
              << f.failedSaves << ", with a save that did not load soundly after " << f.unreadable << ", with a completed save lost "
              << f.lostSaves << "; rounds with a problem " << f.problems << std::endl;
    return f.problems == 0;
}

}  // namespace
}  // namespace drift

int main(int argc, char** argv) {
    using namespace drift;
    const Options o = ParseOptions(argc, argv);
    std::string pattern = (fs::temp_directory_path() / "drift-crashtest-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("drift_crashtest: temporary folder");
        return 2;
    }
    const fs::path work = pattern, pristine = work / "mid-game", dataDir = work / "data";
    bool passed = true;
    try {
        SetUpMidGame(o, pristine, work);
        fs::copy(pristine, dataDir, fs::copy_options::recursive);
        if (o.kills > 0) passed = RunKills(o, pristine, dataDir, work) && passed;
        if (o.twoGameRounds > 0) passed = RunTwoGames(o, pristine, work) && passed;
    } catch (const std::exception& e) {
        std::cout << "FAIL: " << e.what() << std::endl;
        passed = false;
    }
    if (o.keep || !passed)
        std::cout << "the data folders are kept in " << work.string() << std::endl;
    else
        fs::remove_all(work);
    return passed ? 0 : 1;
}
