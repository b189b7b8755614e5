// The drift program finds its content wherever it is installed or moved: a copy of the program in a
// bin/ folder with its content in share/drift/data beside it runs on that content, and a content
// folder named on the command line or in DRIFT_CONTENT_DIR is used, or refused with an error naming it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ChildProgram.h"
#include "support/TempDir.h"

namespace drift {
namespace {

namespace fs = std::filesystem;
using test::ChildProgram;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

constexpr double kLimit = 30;

// The shipped content with the first ship renamed, so a run shows which copy it read.
void CopyContent(const fs::path& to, const std::string& firstShip) {
    fs::create_directories(to);
    fs::copy(DRIFT_DATA_DIR, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::string ships = ReadBytes(to / "ships.json");
    const std::string from = "\"shipName\": \"Skiff\"";
    const size_t at = ships.find(from);
    ASSERT_NE(at, std::string::npos);
    ships.replace(at, from.size(), "\"shipName\": \"" + firstShip + "\"");
    WriteBytes(to / "ships.json", ships);
}

struct Outcome {
    std::string reply;
    std::string log;
    int exitCode = -1;
};

Outcome Start(const std::string& program, std::vector<std::string> args, const TempDir& dir,
          const std::vector<std::string>& env = {"DRIFT_CONTENT_DIR="}) {
    args.insert(args.end(), {"--headless", "--data-dir", (dir / "game").string()});
    ChildProgram drift(program, args, dir / "stderr.txt", env);
    drift.Send("state");
    Outcome run;
    run.reply = drift.ReadLine(kLimit);
    drift.CloseInput();
    if (drift.WaitForExit(kLimit) >= 0 && drift.ExitedNormally()) run.exitCode = drift.ExitCode();
    run.log = ReadBytes(dir / "stderr.txt");
    return run;
}

TEST(HeadlessProgramContent, AnInstalledCopyRunsOnTheContentBesideIt) {
    TempDir dir;
    fs::create_directories(dir / "prefix/bin");
    const fs::path program = dir / "prefix/bin/drift";
    fs::copy_file(DRIFT_PROGRAM, program);
    CopyContent(dir / "prefix/share/drift/data", "Installed Skiff");
    Outcome run = Start(program.string(), {}, dir);
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.reply.find("\"Installed Skiff\""), std::string::npos) << run.reply;

    // A data/ folder right next to the program comes first.
    CopyContent(dir / "prefix/bin/data", "Beside Skiff");
    run = Start(program.string(), {}, dir);
    EXPECT_NE(run.reply.find("\"Beside Skiff\""), std::string::npos) << run.reply;
}

TEST(HeadlessProgramContent, ANamedContentFolderIsUsedOrRefused) {
    TempDir dir;
    CopyContent(dir / "named", "Named Skiff");
    CopyContent(dir / "from-env", "Env Skiff");
    Outcome run = Start(DRIFT_PROGRAM, {"--content-dir", (dir / "named").string()}, dir,
                    {"DRIFT_CONTENT_DIR=" + (dir / "from-env").string()});
    EXPECT_NE(run.reply.find("\"Named Skiff\""), std::string::npos) << run.reply;
    run = Start(DRIFT_PROGRAM, {}, dir, {"DRIFT_CONTENT_DIR=" + (dir / "from-env").string()});
    EXPECT_NE(run.reply.find("\"Env Skiff\""), std::string::npos) << run.reply;

    fs::create_directories(dir / "empty");
    fs::remove_all(dir / "game");
    run = Start(DRIFT_PROGRAM, {"--content-dir", (dir / "empty").string()}, dir);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.reply, "");
    EXPECT_NE(run.log.find("content folder " + (dir / "empty").string() + " (from --content-dir) has no field.json"),
              std::string::npos)
        << run.log;
    EXPECT_FALSE(fs::exists(dir / "game/Drift1/saveData.txt")) << "nothing was played, nothing saved";
}

// A content file with a number too large to read stops the start with the file and the path.
TEST(HeadlessProgramContent, ANumberTooLargeInContentNamesTheFileAndThePath) {
    TempDir dir;
    CopyContent(dir / "content", "Skiff");
    std::string ships = ReadBytes(dir / "content/ships.json");
    const std::string from = "\"baseCost\": 250,";
    const size_t at = ships.find(from);
    ASSERT_NE(at, std::string::npos);
    ships.replace(at, from.size(), "\"baseCost\": 1e400,");
    WriteBytes(dir / "content/ships.json", ships);
    Outcome run = Start(DRIFT_PROGRAM, {"--content-dir", (dir / "content").string()}, dir);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.log.find((dir / "content/ships.json").string() + ": /ships/1/baseCost: the number 1e400 is too large"),
              std::string::npos)
        << run.log;
}

}  // namespace
}  // namespace drift
