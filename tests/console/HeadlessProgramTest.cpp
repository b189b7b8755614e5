#include "console/HeadlessProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace drift {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(HeadlessProgram, ListScenariosPrintsTheFoldersScriptsSortedByName) {
    test::TempDir dir;
    for (const char* name : {"b_second.txt", "a_first.txt", "notes.md"}) std::ofstream(dir / name) << "state\n";
    fs::create_directory(dir / "more.txt");  // a folder, not a script
    CommandLine options;
    options.listScenarios = true;
    options.scenarioDir = dir.path().string();
    std::ostringstream out, err;
    EXPECT_EQ(HeadlessProgram::ListScenarios(options, out, err), 0);
    EXPECT_EQ(Lines(out.str()), (std::vector<std::string>{(dir / "a_first.txt").string(), (dir / "b_second.txt").string()}));
    EXPECT_EQ(err.str(), "");

    options.scenarioDir = (dir / "missing").string();
    std::ostringstream none, why;
    EXPECT_EQ(HeadlessProgram::ListScenarios(options, none, why), 2);
    EXPECT_EQ(none.str(), "");
    EXPECT_EQ(why.str(), "drift: " + (dir / "missing").string() + " is not a folder of scenarios\n");
}

// The tests' own scenarios, as drift --list-scenarios lists them.
std::vector<std::string> Scenarios() {
    CommandLine options;
    options.listScenarios = true;
    std::ostringstream out, err;
    if (HeadlessProgram::ListScenarios(options, out, err) != 0) return {};
    return Lines(out.str());
}

// Every reply of the script on a fresh data folder with the scenarios' seed and clock, then the
// state after its last command (null when the script quit).
json Replay(const std::string& script) {
    test::TempDir dir;
    auto console = HeadlessProgram::MakeConsole(dir.path(), HeadlessProgram::kScenarioSeed,
                                                HeadlessProgram::ScenarioClockStart(), nullptr, "", std::nullopt,
                                                HeadlessProgram::ScriptAsksForTutorial(script));
    std::ifstream in(script);
    json replies = json::array();
    for (std::string line; !console->hasQuit() && std::getline(in, line);)
        if (json reply = console->Handle(line); !reply.is_null()) replies.push_back(reply);
    json state = console->hasQuit() ? json() : console->Handle("state");
    console->Quit();
    return {{"replies", replies}, {"state", state}};
}

class ScenarioReplay : public ::testing::TestWithParam<std::string> {};

// A seed and a command stream give the same game every time: a bug report is a script.
TEST_P(ScenarioReplay, RunsTwiceToTheSameState) {
    const json first = Replay(GetParam());
    const json second = Replay(GetParam());
    ASSERT_FALSE(first["replies"].empty()) << GetParam();
    EXPECT_EQ(first["state"], second["state"]) << GetParam();
    EXPECT_EQ(first["replies"], second["replies"]) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScenarioReplay, ::testing::ValuesIn(Scenarios()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return fs::path(info.param).stem().string();
                         });

TEST(ScenarioReplay, FindsTheTestsScenarios) {
    // So the replay above cannot pass by finding none.
    EXPECT_GE(Scenarios().size(), 9u);
}

}  // namespace
}  // namespace drift
