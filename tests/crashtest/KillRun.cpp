#include "KillRun.h"

#include <fcntl.h>
#include <sys/wait.h>

#include <iostream>
#include <stdexcept>
#include <thread>

#include "ChildProcess.h"

namespace drift::crashtest {

namespace {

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

}  // namespace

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

}  // namespace drift::crashtest
