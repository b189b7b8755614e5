/*
 * Checks how the program's arguments become a CommandLine: the values each option sets, the mode
 * they add up to, and the combinations that are refused. Parse either returns a complete result or
 * throws std::invalid_argument with a message for the user. The tables of bad arguments pair each
 * command line with a piece of the message it must give, so they also fix which complaint wins
 * when several could apply.
 */
#include "console/CommandLine.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace drift {
namespace {

TEST(CommandLine, ReadsTheOptions) {
    // With no arguments the fields keep their defaults, which are what a plain start of the game
    // uses.
    CommandLine none = CommandLine::Parse({});
    EXPECT_FALSE(none.headless);  // plain drift runs in real time
    EXPECT_TRUE(none.dataDir.empty());
    EXPECT_FALSE(none.seed);
    EXPECT_TRUE(none.scenario.empty());

    CommandLine all =
        CommandLine::Parse({"--headless", "--data-dir", "/tmp/x", "--seed", "18446744073709551615"});
    EXPECT_TRUE(all.headless);
    EXPECT_EQ(all.dataDir, "/tmp/x");
    // The largest value 64 bits hold, which must come through without loss. One more is refused in
    // the next test.
    EXPECT_EQ(all.seed, 18446744073709551615ull);
    EXPECT_TRUE(CommandLine::Parse({"--help"}).help);

    CommandLine script = CommandLine::Parse({"--script", "cmds.txt"});
    EXPECT_TRUE(script.headless);  // a script is read by the console
    EXPECT_EQ(script.script, "cmds.txt");
    EXPECT_EQ(CommandLine::Parse({"--scenario", "a.txt"}).scenario, "a.txt");

    // Recording does not choose a mode itself: with --headless it records the console, alone it
    // records the game.
    CommandLine record = CommandLine::Parse({"--headless", "--record", "r.txt", "--seed", "5"});
    EXPECT_EQ(record.mode(), CommandLine::Mode::Headless);
    EXPECT_EQ(record.record, "r.txt");
    EXPECT_EQ(CommandLine::Parse({"--record", "r.txt"}).mode(), CommandLine::Mode::Game);
    // A replay may be given a data folder and a file to compare with, but not a seed, which is
    // refused below.
    CommandLine replay = CommandLine::Parse({"--replay", "r.txt", "--expect", "s.json", "--data-dir", "/tmp/e"});
    EXPECT_EQ(replay.mode(), CommandLine::Mode::Replay);
    EXPECT_EQ(replay.expect, "s.json");
}

TEST(CommandLine, RejectsBadOptionsNamingThem) {
    struct Case {
        std::vector<std::string> args;
        // A part of the message, not the whole, so the wording around it may change.
        const char* named;
    };
    // A missing value and an empty one are told apart: --data-dir alone needs a value, while an
    // empty text needs a folder. A seed has to be a number to its last character and within 64
    // bits, so 12abc and 2 to the power 64 are quoted back, and -1 is not wrapped round to a huge
    // number. Where --record meets --scenario or --replay, the complaint is the one about
    // --record, so that check has to come before theirs.
    const Case cases[] = {
        {{"--sed", "4"}, "--sed"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "\"-1\""},
        {{"--seed", "12abc"}, "\"12abc\""},
        {{"--seed", "18446744073709551616"}, "\"18446744073709551616\""},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--script", ""}, "--script needs a file"},
        {{"--scenario", "a.txt", "--headless"}, "--scenario runs on its own"},
        {{"--record", ""}, "--record needs a file"},
        {{"--record", "r.txt", "--scenario", "a.txt"}, "--record goes with the game or --headless only"},
        {{"--record", "r.txt", "--replay", "r.txt"}, "--record goes with the game or --headless only"},
        {{"--replay", "r.txt", "--headless"}, "--replay runs on its own"},
        {{"--replay", "r.txt", "--seed", "4"}, "--replay runs on its own"},
        {{"--expect", "s.json"}, "--expect belongs to --replay"},
        {{"--headless", "--partial"}, "--partial belongs to --replay"},
    };
    for (const Case& c : cases) {
        // The rows share the same lines of code, so this is what tells a failing row from the
        // others.
        SCOPED_TRACE(c.named);
        try {
            // Only std::invalid_argument is caught below; any other exception leaves the loop and
            // fails the test.
            CommandLine::Parse(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST(CommandLine, ListScenariosTakesAnOptionalFolderAndRunsAlone) {
    CommandLine tests = CommandLine::Parse({"--list-scenarios"});
    EXPECT_EQ(tests.mode(), CommandLine::Mode::ListScenarios);
    // Empty means that no folder was named; the choice of a default is left to the code that
    // lists.
    EXPECT_TRUE(tests.scenarioDir.empty());
    CommandLine mine = CommandLine::Parse({"--list-scenarios", "my/scripts"});
    EXPECT_EQ(mine.mode(), CommandLine::Mode::ListScenarios);
    EXPECT_EQ(mine.scenarioDir, "my/scripts");
    // The option is refused with others before or after it, so the check cannot depend on the
    // order of the arguments. In the first row --headless must not pass for the folder's name.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--list-scenarios", "--headless"},
                                                 {"--list-scenarios", "dir", "--seed", "4"},
                                                 {"--seed", "4", "--list-scenarios"}})
        EXPECT_THROW(CommandLine::Parse(args), std::invalid_argument) << args.back();
}

TEST(CommandLine, ScreenshotTakesFramesScriptAndSize) {
    // The size is read as width x height, so 720x1280 is an upright picture. A script and a seed
    // are allowed here, unlike with the other modes that run alone.
    CommandLine cl = CommandLine::Parse({"--screenshot", "out.png", "--frames", "120", "--script", "s.txt", "--size",
                                         "720x1280", "--seed", "7"});
    EXPECT_EQ(cl.mode(), CommandLine::Mode::Screenshot);
    EXPECT_FALSE(cl.headless);  // the shot runs the script, not the console on it
    EXPECT_EQ(cl.screenshot, "out.png");
    EXPECT_EQ(cl.frames, 120);
    EXPECT_EQ(cl.script, "s.txt");
    EXPECT_EQ(cl.width, 720);
    EXPECT_EQ(cl.height, 1280);
    EXPECT_EQ(CommandLine::Parse({}).mode(), CommandLine::Mode::Game);
    CommandLine stats = CommandLine::Parse({"--frame-stats", "300"});
    EXPECT_EQ(stats.mode(), CommandLine::Mode::FrameStats);
    EXPECT_EQ(stats.frameStats, 300);
    // No size was given, so this is the default width.
    EXPECT_EQ(stats.width, 540);
}

TEST(CommandLine, RejectsFrontEndOptionsThatCannotBeMeant) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    // --screenshot and --frames need each other, and each row with only one of them names the one
    // at fault. A size must have both numbers, so 540 alone is refused for its form, while 10x960
    // has the right form and is refused for its width. Zero frames of statistics are refused too.
    // A size means nothing to the console, which draws no window.
    const Case cases[] = {
        {{"--screenshot", "a.png"}, "--screenshot needs --frames"},
        {{"--frames", "10"}, "--frames belongs to --screenshot"},
        {{"--screenshot", "a.png", "--frames", "-1"}, "\"-1\""},
        {{"--screenshot", "a.png", "--frames", "1", "--size", "540"}, "WIDTHxHEIGHT"},
        {{"--screenshot", "a.png", "--frames", "1", "--size", "10x960"}, "--size width"},
        {{"--headless", "--screenshot", "a.png", "--frames", "1"}, "--screenshot runs on its own"},
        {{"--frame-stats", "0"}, "--frame-stats needs"},
        {{"--headless", "--size", "540x960"}, "--size has no meaning"},
    };
    for (const Case& c : cases) {
        // Marks the row in a failure, as in the table above.
        SCOPED_TRACE(c.named);
        try {
            CommandLine::Parse(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST(CommandLine, ExportAndImportTakeAFileAndTheDataFolderOnly) {
    CommandLine out = CommandLine::Parse({"--export", "game.drift", "--data-dir", "/tmp/d"});
    EXPECT_EQ(out.mode(), CommandLine::Mode::Export);
    EXPECT_EQ(out.exportFile, "game.drift");
    EXPECT_EQ(out.dataDir, "/tmp/d");
    // The data folder may be left out, for export and import alike.
    CommandLine in = CommandLine::Parse({"--import", "game.drift"});
    EXPECT_EQ(in.mode(), CommandLine::Mode::Import);
    EXPECT_EQ(in.importFile, "game.drift");
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    // Both options take a file and nothing else but --data-dir. Giving both at once has its own
    // message, and an empty file name is told apart from a missing one. With --scenario the
    // message is still the one for export and import, so their check comes before the rule that a
    // scenario runs alone.
    const Case cases[] = {
        {{"--export"}, "--export needs a value"},
        {{"--import", ""}, "--import needs a file"},
        {{"--export", "a", "--import", "b"}, "one at a time"},
        {{"--export", "a", "--headless"}, "run on their own"},
        {{"--import", "a", "--seed", "3"}, "run on their own"},
        {{"--import", "a", "--scenario", "s.txt"}, "run on their own"},
        {{"--export", "a", "--size", "100x100"}, "run on their own"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        try {
            CommandLine::Parse(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            // The full message is printed on a mismatch, to show which other complaint came first.
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace drift
