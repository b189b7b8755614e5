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
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "CrashGame.h"
#include "KillRun.h"
#include "TwoGames.h"

namespace drift::crashtest {
namespace {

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

}  // namespace
}  // namespace drift::crashtest

int main(int argc, char** argv) {
    using namespace drift::crashtest;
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
