/*
 * Records console sessions to a replay file, plays them back and checks that the same end state
 * comes out. The fixture's Record feeds command text to a headless recording on a data folder, and
 * Replay runs the resulting file through the replay program, so the two halves meet in that file.
 * Status 0 means the state was reached, 1 that the end state differs and 2 that the input was
 * refused. Tests of the failing outcomes edit the recording's text first, or start from a folder
 * whose contents must be refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "console/CommandLine.h"
#include "console/ConsoleReplay.h"
#include "console/ReplayFile.h"
#include "console/ReplayProgram.h"
#include "console/ScratchFolder.h"

namespace drift {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, line ends included, so saves compare exactly and an
// edited recording differs only where it was edited. A file that cannot be opened reads as an
// empty string.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A new player's first minutes on the console: the tutorial's scan, the station parked and tapped,
// gold added, an outpost built and a ship bought and sent, time run on.
const char* kSession =
    "click WorldCanvas/ScanPanels/ScanPanel0/Content/ScanButton\n"
    "step 20\n"
    "click WorldCanvas/ScanPanels/ScanPanel0/Content/MineButton\n"
    "step 1.5\n"
    "repeat 12 click WorldCanvas/StationPanel/TapButton\n"
    "step 0.5\n"
    "call CurrencyController.AddCurrency 100000 Gold false\n"
    "call ShipManager.Purchase 0\n"
    "step 30\n"
    "away 600\n"
    "step 5\n";

struct ConsoleReplayFixture : ::testing::Test {
    // Declared before the two paths because members are initialised in this order and both are
    // built from it.
    ScratchFolder scratch{"drift-console-replay-test"};
    fs::path data = scratch.path() / "data";
    fs::path recording = scratch.path() / "game.replay";
    std::ostringstream out, err;

    // The commands come from a string stream, as if typed. Calls within one test share the data
    // folder and the recording path, so a second call plays on from the first one's save and
    // leaves its own session in the file.
    int Record(const std::string& commands, uint64_t seed = 7) {
        CommandLine o;
        o.headless = true;
        o.dataDir = data.string();
        o.record = recording.string();
        o.seed = seed;
        std::istringstream in(commands);
        return ConsoleReplay::Record(o, in, out, err, {});
    }
    int Replay(const fs::path& file, const std::string& expect = "", const std::string& dataDir = "") {
        CommandLine o;
        o.replay = file.string();
        o.expect = expect;
        o.dataDir = dataDir;
        // Emptied for each run: otherwise a message left by an earlier case could satisfy the
        // search of a later one, and two states in a row would not parse as one JSON text.
        replayOut.str("");
        replayErr.str("");
        return ReplayProgram::Run(o, {}, replayOut, replayErr);
    }
    std::ostringstream replayOut, replayErr;
};

TEST_F(ConsoleReplayFixture, ARecordedSessionReplaysToTheSameStateOnAScratchFolder) {
    ASSERT_EQ(Record(kSession), 0) << err.str();
    const ReplayFile r = ReplayFile::Read(recording);
    EXPECT_EQ(r.kind, "console");
    EXPECT_EQ(r.seed, 7u);
    EXPECT_FALSE(r.saveText);  // a new game
    // One entry for each line of kSession. A command added there changes this count, the index
    // below and the counts of whole lines expected from the cut recordings.
    ASSERT_EQ(r.body.size(), 11u);
    // The repeat is kept as the one command that was typed, not as twelve clicks.
    EXPECT_EQ(r.body[4].text, "c repeat 12 click WorldCanvas/StationPanel/TapButton");
    // The session did something worth replaying: it bought a ship and earned on.
    EXPECT_GT(r.state.at("ships").dump().size(), 2u);
    // The session adds exactly 100000 by command, so a larger total needs gold earned in play as
    // well.
    EXPECT_GT(r.state.at("goldEver").get<double>(), 100000);

    const std::string saveBefore = Read(data / "Drift1" / "saveData.txt");
    ASSERT_FALSE(saveBefore.empty());
    EXPECT_EQ(Replay(recording), 0) << replayErr.str();
    EXPECT_NE(replayErr.str().find("the recorded state was reached"), std::string::npos) << replayErr.str();
    // Parsing the whole output also shows that nothing but the state is written there; the
    // messages go to the error stream.
    EXPECT_EQ(nlohmann::json::parse(replayOut.str()), r.state);
    // The player's save is not what the replay played on.
    EXPECT_EQ(Read(data / "Drift1" / "saveData.txt"), saveBefore);
}

TEST_F(ConsoleReplayFixture, AGameFromAnExistingSaveCarriesItAndReplaysFromIt) {
    ASSERT_EQ(Record(kSession), 0) << err.str();
    // A second session on the same folder plays on from the first one's save.
    ASSERT_EQ(Record("step 10\nrepeat 5 click WorldCanvas/StationPanel/TapButton\nstep 2\n", 8), 0) << err.str();
    const ReplayFile r = ReplayFile::Read(recording);
    ASSERT_TRUE(r.saveText);
    EXPECT_NE(r.saveText->find("drift-save"), std::string::npos);
    ASSERT_TRUE(r.prefsText);
    EXPECT_GT(r.state.at("goldEver").get<double>(), 100000);  // the first session's gold is in it
    EXPECT_EQ(Replay(recording), 0) << replayErr.str();
}

TEST_F(ConsoleReplayFixture, AnotherEndStateFailsNamingTheFirstDifference) {
    ASSERT_EQ(Record(kSession), 0) << err.str();
    // A tampered recording: a little more gold is another game.
    std::string text = Read(recording);
    // 18 is the length of "AddCurrency 100000", so just the last digit of the amount changes. The
    // recorded state stays as it was, which makes this a well-formed file with the wrong ending:
    // status 1, not 2.
    text.replace(text.find("AddCurrency 100000"), 18, "AddCurrency 100001");
    const fs::path tampered = scratch.path() / "tampered.replay";
    std::ofstream(tampered, std::ios::binary) << text;
    EXPECT_EQ(Replay(tampered), 1);
    EXPECT_NE(replayErr.str().find("the replay did not reach the recorded state: /"), std::string::npos)
        << replayErr.str();

    // --expect: the state must also be the one given.
    nlohmann::json expected = ReplayFile::Read(recording).state;
    const fs::path same = scratch.path() / "same.json", other = scratch.path() / "other.json";
    std::ofstream(same) << expected.dump();
    // One gem more gives a state that differs at a single path, which the message must then name.
    expected["gems"] = expected["gems"].get<double>() + 1;
    std::ofstream(other) << expected.dump();
    EXPECT_EQ(Replay(recording, same.string()), 0) << replayErr.str();
    // The recording's own state is reached here too; a mismatch with the given file is enough to
    // fail the run.
    EXPECT_EQ(Replay(recording, other.string()), 1);
    EXPECT_NE(replayErr.str().find("/gems: expected"), std::string::npos) << replayErr.str();
}

TEST_F(ConsoleReplayFixture, FilesThatCannotBeReplayedSayWhyWithStatusTwo) {
    ASSERT_EQ(Record(kSession), 0) << err.str();
    const std::string good = Read(recording);
    auto variant = [&](const char* name, const std::string& text) {
        const fs::path p = scratch.path() / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    };
    std::string otherBuild = good;
    // A replace of length 0 inserts: the x lands in front of whatever follows "program ".
    otherBuild.replace(otherBuild.find("program ") + 8, 0, "x");
    std::string badLine = good;
    badLine.replace(badLine.find("c step 20"), 9, "step 20");
    const struct {
        fs::path file;
        const char* message;
    } cases[] = {
        {scratch.path() / "missing.replay", "cannot read the replay"},
        {variant("cut.replay", good.substr(0, good.find("state "))), "cut short (the recording did not finish)"},
        {variant("other-build.replay", otherBuild), "recorded by drift x"},
        {variant("bad-line.replay", badLine), "bad-line.replay: line 9: a console recording's lines are \"c COMMAND\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Replay(c.file), 2) << c.file;
        EXPECT_NE(replayErr.str().find(c.message), std::string::npos) << replayErr.str();
    }
    // Cut short (the game died): refused above, played as far as it goes when asked.
    CommandLine partial;
    // This file is still on disk from the table of cases above.
    partial.replay = (scratch.path() / "cut.replay").string();
    partial.partial = true;
    EXPECT_EQ(ReplayProgram::Run(partial, {}, replayOut, replayErr), 0) << replayErr.str();
    EXPECT_NE(replayErr.str().find("is cut short (it has no state and end lines): played its 11 whole lines"),
              std::string::npos)
        << replayErr.str();
    {
        // Cut inside a line: the unfinished line is left out.
        const fs::path mid = variant("mid.replay", good.substr(0, good.find("c step 30") + 4));
        // The text ends in "c st", the start of the ninth command. Eight whole lines remain, the
        // last of them the purchase, so the ships match the full session while the frame count is
        // lower.
        partial.replay = mid.string();
        // Separate streams, because the partial run above has already written a state to replayOut
        // and a second one after it would not parse.
        std::ostringstream o, e;
        EXPECT_EQ(ReplayProgram::Run(partial, {}, o, e), 0) << e.str();
        EXPECT_NE(e.str().find("(its last line is unfinished): played its 8 whole lines"), std::string::npos) << e.str();
        const nlohmann::json shortState = nlohmann::json::parse(o.str());
        EXPECT_EQ(shortState.at("ships"), ReplayFile::Read(recording).state.at("ships"));  // bought before the cut
        EXPECT_LT(shortState.at("frame"), ReplayFile::Read(recording).state.at("frame"));
    }
    // A replay never plays on a folder that holds a game.
    EXPECT_EQ(Replay(recording, "", data.string()), 2);
    EXPECT_NE(replayErr.str().find("holds files"), std::string::npos) << replayErr.str();
    EXPECT_EQ(Replay(recording, "", (scratch.path() / "fresh").string()), 0) << replayErr.str();
}

TEST_F(ConsoleReplayFixture, AnUnreadableSaveIsNotRecordedAndStaysAsItWas) {
    fs::create_directories(data / "Drift1");
    // The JSON breaks off inside a key, so it cannot be parsed.
    std::ofstream(data / "Drift1" / "saveData.txt") << "{\"format\": \"drift-save\", \"ver";
    EXPECT_EQ(Record(kSession), 2);
    EXPECT_NE(err.str().find("the save cannot be recorded"), std::string::npos) << err.str();
    EXPECT_EQ(Read(data / "Drift1" / "saveData.txt"), "{\"format\": \"drift-save\", \"ver");
}

}  // namespace
}  // namespace drift
