/*
 * Plays short scripts through a headless console and checks the verdict, the counts and the
 * message of the result. A script's plain lines are commands, and the # directives after a command
 * check its reply; a failed command ends the scenario unless #expect-error follows. When the
 * script runs out the console quits, and a failure there or an interrupt fails the scenario too.
 */
#include "console/ScenarioRunner.h"

#include <sstream>

#include <gtest/gtest.h>

#include "console/HeadlessConsole.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"

namespace drift {
namespace {

// The factory gives a bare scene with nothing added but the services, so replies hold no game
// values such as gold.
std::unique_ptr<HeadlessConsole> MakeConsole() {
    return std::make_unique<HeadlessConsole>(
        [](std::unique_ptr<Services> services, uint64_t seed) {
            auto scene = std::make_unique<Scene>(seed);
            scene->SetServices(std::move(services));
            return scene;
        },
        Services::Headless(), 1);
}

// The name test.txt is what the messages begin with. The console belongs to the caller, who can
// look at its state after the run.
ScenarioResult RunScript(const std::string& script, HeadlessConsole& console) {
    std::istringstream in(script);
    return ScenarioRunner::Run(in, "test.txt", console);
}

TEST(ScenarioRunner, PassesAScriptWhoseExpectationsHold) {
    auto console = MakeConsole();
    ScenarioResult r = RunScript(
        "# a comment, then a blank line\n"
        "\n"
        "step 1\n"
        "#expect /frames 60\n"
        "#expect /clock \"2026-01-01 12:00:01\"\n"
        "#expect-near /time 1\n"
        "#expect-near /time 1.1 0.2\n"
        "bogus\n"
        "#expect-error unknown command \"bogus\"\n"
        "state\n"
        "#expect /scene {\"clock\":\"2026-01-01 12:00:01\",\"frame\":61,\"localClock\":\"2026-01-01 "
        "12:00:01\","
        "\"paused\":false,\"time\":1.0000000521540642}\n",
        *console);
    EXPECT_TRUE(r.passed) << r.message;
    // The commands are step, bogus and state; bogus counts although it fails. The checks are three
    // #expect, two #expect-near and one #expect-error.
    EXPECT_EQ(r.commands, 3);
    EXPECT_EQ(r.checks, 6);
    EXPECT_TRUE(console->hasQuit());  // the end of the script is the end of input
}

TEST(ScenarioRunner, FailsOnTheFirstUnmetExpectationWithAClearMessage) {
    const std::pair<std::string, std::string> cases[] = {
        {"step 1\n#expect /frames 59\n#expect /frames 1\n",
         "test.txt:2: after \"step 1\" (line 1): /frames is 60, expected 59"},
        {"step 1\n#expect /gold 5\n",
         "test.txt:2: after \"step 1\" (line 1): /gold is missing from the reply {\"ok\":true,"},
        {"step 1\n#expect-near /time 2\n",
         "test.txt:2: after \"step 1\" (line 1): /time is 1.0000000521540642, expected 2 within 2e-06"},
        {"step 1\n#expect-near /clock 2\n",
         "test.txt:2: after \"step 1\" (line 1): /clock is \"2026-01-01 12:00:01\", not a number"},
        {"step 1\nbogus\nstep 1\n",
         "test.txt:2: \"bogus\" failed: unknown command \"bogus\" (help lists the commands)"},
        {"step 1\nstep -1", "test.txt:2: \"step -1\" failed: step: argument 1 (seconds): must be from 0"},
        {"step 1\n#expect-error\n",
         "test.txt:2: after \"step 1\" (line 1): expected an error, got {\"ok\":true,"},
        {"step x\n#expect-error number expected\n",
         "test.txt:2: after \"step x\" (line 1): the error is \"step: argument 1 (seconds): expected a "
         "number, got text "
         "\\\"x\\\"\", expected one containing \"number expected\""},
        {"step 1\n#expect-equal /frames 60\n", "test.txt:2: unknown directive #expect-equal"},
        {"#expect /ok true\n", "test.txt:1: #expect has no command before it"},
        {"step 1\n#expect /frames sixty\n", "test.txt:2: bad JSON value sixty (texts need quotes)"},
        {"step 1\n#expect frames 60\n", "test.txt:2: bad JSON pointer frames"},
        {"step 1\n#expect /frames\n", "test.txt:2: #expect needs a JSON pointer and a value"},
        {"quit\nstep 1\n", "test.txt:2: \"step 1\" comes after the console quit"},
    };
    for (const auto& [script, message] : cases) {
        // A new console each time, since frames played and a quit would carry over.
        auto console = MakeConsole();
        ScenarioResult r = RunScript(script, *console);
        EXPECT_FALSE(r.passed) << script;
        EXPECT_EQ(r.message.substr(0, message.size()), message) << script;
    }
}

TEST(ScenarioRunner, FailsWhenTheQuitAtTheEndCouldNotSave) {
    auto console = MakeConsole();
    // A text from the hook means that the quit failed; the step itself succeeds.
    console->SetQuitHook([](Scene&) { return std::string("the game was not saved"); });
    ScenarioResult r = RunScript("step 1\n", *console);
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.message, "test.txt:1: at the end of the script, the quit path: the game was not saved");
}

// A signal during a scenario ends the running step, takes the quit path and fails the scenario,
// instead of playing the rest of an hours-long step.
TEST(ScenarioRunner, AnInterruptEndsTheStepQuitsAndFails) {
    auto console = MakeConsole();
    int polls = 0;
    // True from the 31st poll on. The full step would be 60 million frames at 60 a second, so a
    // count below 100 shows that it was broken off.
    console->SetInterrupt([&] { return ++polls > 30; });
    ScenarioResult r = RunScript("step 1e6\nstate\n", *console);
    EXPECT_FALSE(r.passed);
    EXPECT_NE(r.message.find("interrupted by a signal"), std::string::npos) << r.message;
    EXPECT_EQ(r.commands, 1);
    EXPECT_TRUE(console->hasQuit());
    EXPECT_LT(console->scene().time().frameCount, 100);
}

}  // namespace
}  // namespace drift
