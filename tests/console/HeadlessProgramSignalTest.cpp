// The drift program as a child process: SIGTERM and SIGINT take the quit path (the game saves and
// the program exits) while a long command runs, after one that used to run for hours, and while
// the console waits for input.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "support/ChildProgram.h"
#include "support/TempDir.h"

namespace drift {
namespace {

namespace fs = std::filesystem;
using test::ChildProgram;
using test::TempDir;

// Far above the second the program takes, far below the hours it took when it did not listen.
constexpr double kExitLimitSeconds = 20;

bool Saved(const fs::path& dataDir) { return fs::exists(dataDir / "Drift1" / "saveData.txt"); }

// Each case: commands sent before the signal (the last one may still be running when it comes).
TEST(HeadlessProgramSignal, StopSignalsTakeTheQuitPathWithinMomentsWhateverRuns) {
    struct Case {
        const char* name;
        std::vector<std::string> commands;
        int signal;
        bool waitForLastReply;
    };
    const Case cases[] = {
        {"SIGTERM during a step of 11 days", {"step 1e6"}, SIGTERM, false},
        {"SIGINT during a step of 11 days", {"step 1e6"}, SIGINT, false},
        // Once a call that summed two billion prices one by one: it answers at once and the
        // signal that follows is heard.
        {"SIGTERM after the price of two billion copies", {"call ShipManager.GetCostForCount 0 2147483647"}, SIGTERM,
         false},
        {"SIGINT while waiting for a command", {"state"}, SIGINT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data;
        ChildProgram drift(DRIFT_PROGRAM, {"--headless", "--seed", "5", "--data-dir", (data / "game").string()},
                           data / "stderr.txt");
        // The first reply shows the game has loaded before the signal.
        ASSERT_TRUE(drift.Send("seed 5"));
        ASSERT_NE(drift.ReadLine(kExitLimitSeconds).find("\"ok\":true"), std::string::npos);
        for (const std::string& command : c.commands) ASSERT_TRUE(drift.Send(command));
        if (c.waitForLastReply) {
            ASSERT_NE(drift.ReadLine(kExitLimitSeconds), "");
        }
        usleep(200000);  // the command is under way
        drift.Signal(c.signal);
        const double seconds = drift.WaitForExit(kExitLimitSeconds);
        ASSERT_GE(seconds, 0) << "still running " << kExitLimitSeconds << " s after the signal";
        EXPECT_TRUE(drift.ExitedNormally());
        EXPECT_EQ(drift.ExitCode(), 0);
        EXPECT_TRUE(Saved(data / "game")) << "the quit path saves";
        std::cout << "[ measured ] " << c.name << ": exited " << seconds << " s after the signal\n";
    }
}

TEST(HeadlessProgramSignal, SigtermEndsALongScenarioAsAFailure) {
    TempDir data;
    const fs::path script = data / "long.txt";
    std::ofstream(script) << "step 1e6\nstate\n";
    ChildProgram drift(DRIFT_PROGRAM, {"--scenario", script.string(), "--data-dir", (data / "game").string()},
                       data / "stderr.txt");
    usleep(500000);
    drift.Signal(SIGTERM);
    const double seconds = drift.WaitForExit(kExitLimitSeconds);
    ASSERT_GE(seconds, 0) << "still running " << kExitLimitSeconds << " s after the signal";
    EXPECT_TRUE(drift.ExitedNormally());
    EXPECT_EQ(drift.ExitCode(), 1);
    EXPECT_TRUE(Saved(data / "game"));
    std::cout << "[ measured ] scenario: exited " << seconds << " s after the signal\n";
}

}  // namespace
}  // namespace drift
