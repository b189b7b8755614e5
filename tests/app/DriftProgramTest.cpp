// The drift program itself, as a player runs it: one game per data folder, export and import.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/DataFolderLock.h"
#include "core/GameIdentity.h"
#include "platform/services/FileSaveStore.h"
#include "support/TempDir.h"

extern char** environ;

namespace drift {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;

// A running drift with a pipe to its standard input; its output goes to files.
class Program {
public:
    // Starts DRIFT_PROGRAM with args, reading from a pipe and writing into out and err inside
    // outDir. That folder must exist already, and programs alive together need different ones
    // because both files are truncated at the start.
    Program(std::vector<std::string> args, const fs::path& outDir) : out_(outDir / "out"), err_(outDir / "err") {
        int in[2];
        if (::pipe(in) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        // The child gives up its copy of the write end. While it held one, closing ours in Finish
        // would never reach it as end of input.
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The program's path goes in as argv[0] before the pointers are collected, since an insert
        // may move the strings they point at.
        args.insert(args.begin(), DRIFT_PROGRAM);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // These three variables are the child's whole environment: SDL's dummy drivers need no
        // display or sound device, and HOME names a folder that should not exist, so a run does
        // not depend on who starts the tests.
        std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "HOME=/nonexistent"};
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, DRIFT_PROGRAM, &actions, nullptr, argv.data(), envp.data()) != 0)
            throw std::runtime_error("cannot start drift");
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        stdin_ = in[1];
    }
    // A failed ASSERT leaves a test before Finish, so a child still running is killed and reaped
    // here instead of living on with the data folder in its hands.
    ~Program() {
        if (stdin_ >= 0) ::close(stdin_);
        if (pid_ > 0 && !done_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // The negation is there because GCC still warns about an ignored write result under a plain
    // cast to void.
    void Send(const std::string& text) { (void)!::write(stdin_, text.data(), text.size()); }
    // Closes its input and waits; the exit status.
    int Finish() {
        ::close(stdin_);
        // Marks the pipe as closed, so the destructor does not close a descriptor number that may
        // since belong to something else.
        stdin_ = -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // Once reaped, the process id can be reused, so the destructor must not signal it.
        done_ = true;
        // A death by signal is reported the way shells do it, for example 128 + 9 = 137 for
        // SIGKILL, which keeps it apart from the statuses 0, 1 and 2 expected below.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Waits until its standard output holds text (a reply), up to about 30 s.
    bool WaitForOutput(const std::string& text) {
        // 3000 polls 10 ms apart make the 30 s. Each one searches the whole file from its start,
        // so an earlier reply matches too: wait for text that has not been printed yet.
        for (int i = 0; i < 3000; ++i) {
            if (ReadBytes(out_).find(text) != std::string::npos) return true;
            ::usleep(10000);
        }
        return false;
    }
    pid_t pid() const { return pid_; }
    std::string out() const { return ReadBytes(out_); }
    std::string err() const { return ReadBytes(err_); }

private:
    fs::path out_, err_;
    pid_t pid_ = -1;
    int stdin_ = -1;
    bool done_ = false;
};

// Maps each file's path relative to root to its bytes, so two equal maps mean that no file was
// added, removed or altered. Folders are not recorded, and a missing root gives an empty map
// through ec instead of an exception.
std::map<std::string, std::string> FilesUnder(const fs::path& root) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto& e : fs::recursive_directory_iterator(root, ec))
        if (e.is_regular_file()) files[e.path().lexically_relative(root).string()] = ReadBytes(e.path());
    return files;
}

// The first program is kept alive, its input left open, while two more are started on its folder;
// a last one starts after it has ended.
TEST(DriftProgram, ASecondGameOnOneDataFolderNamesTheFirstAndWritesNothing) {
    TempDir dir;
    const fs::path data = dir / "data";
    Program first({"--headless", "--data-dir", data.string(), "--seed", "1"}, dir.path() / "");
    // Opening out and err creates files but not folders, so these have to be there before the
    // programs start.
    fs::create_directories(dir / "second");
    fs::create_directories(dir / "window");
    first.Send("call CurrencyController.AddCurrency 500 Gold false\n");
    ASSERT_TRUE(first.WaitForOutput("\"ok\":true")) << first.err();
    first.Send("call SaveManager.Save\n");
    ASSERT_TRUE(first.WaitForOutput("\"result\":true")) << first.out();
    // Taken only after the reply to the save has arrived; otherwise the first game's own writing
    // could show up as a change made by the others.
    const auto before = FilesUnder(data);
    ASSERT_EQ(before.count("Drift1/saveData.txt"), 1u);

    const std::string holder = "in use by another drift (process " + std::to_string(first.pid()) + ")";
    Program second({"--headless", "--data-dir", data.string()}, dir / "second");
    second.Send("state\n");
    EXPECT_EQ(second.Finish(), 1);
    EXPECT_NE(second.err().find(holder), std::string::npos) << second.err();
    // The refusal comes before any command is served: the state request gets no reply.
    EXPECT_EQ(second.out(), "");
    Program window({"--data-dir", data.string()}, dir / "window");  // the window game, or the real-time one
    EXPECT_EQ(window.Finish(), 1);
    EXPECT_NE(window.err().find(holder), std::string::npos) << window.err();
    EXPECT_EQ(FilesUnder(data), before);  // neither wrote anything

    // No quit was sent here, so the end of its input alone must make the program leave with status
    // 0.
    EXPECT_EQ(first.Finish(), 0) << first.err();
    // 500 were added and the other 10 are gold the game had without the call, just as 1234 becomes
    // 1244 in the next test.
    EXPECT_EQ(FileSaveStore(data, GameIdentity::SaveFormat()).LoadAll("Drift1/saveData.txt").GetDouble("gold"), 510);
    // Once the first is gone the folder is free again.
    Program third({"--headless", "--data-dir", data.string()}, dir / "second");
    third.Send("quit\n");
    EXPECT_EQ(third.Finish(), 0) << third.err();
}

// Carries one save from a first folder through an export file into a second, empty folder, then
// checks that a broken file leaves that second folder as it was.
TEST(DriftProgram, ExportAndImportSayWhatHappenedAndFailWithAStatus) {
    TempDir dir;
    const fs::path from = dir / "from", to = dir / "to", file = dir / "game.drift";
    {
        Program game({"--headless", "--data-dir", from.string()}, dir.path());
        // No save is asked for, so the gold can reach the export only if quitting saves the game.
        game.Send("call CurrencyController.AddCurrency 1234 Gold false\nquit\n");
        ASSERT_EQ(game.Finish(), 0) << game.err();
    }
    Program out({"--export", file.string(), "--data-dir", from.string()}, dir.path());
    EXPECT_EQ(out.Finish(), 0) << out.err();
    EXPECT_NE(out.err().find("drift: exported the save of"), std::string::npos) << out.err();

    Program in({"--import", file.string(), "--data-dir", to.string()}, dir.path());
    EXPECT_EQ(in.Finish(), 0) << in.err();
    EXPECT_NE(in.err().find("drift: imported"), std::string::npos) << in.err();
    EXPECT_EQ(FileSaveStore(to, GameIdentity::SaveFormat()).LoadAll("Drift1/saveData.txt").GetDouble("gold"), 1244);

    // The closing brace is missing, so this is not valid JSON. The target folder already holds the
    // imported save, which gives the comparison below something to lose.
    test::WriteBytes(dir / "bad.drift", "{\"format\": \"drift-export\"");
    const auto before = FilesUnder(to);
    Program bad({"--import", (dir / "bad.drift").string(), "--data-dir", to.string()}, dir.path());
    EXPECT_EQ(bad.Finish(), 1);
    EXPECT_NE(bad.err().find("nothing was changed"), std::string::npos) << bad.err();
    EXPECT_EQ(FilesUnder(to), before);

    Program usage({"--import"}, dir.path());
    // A missing file name is a usage error with status 2, distinct from the 1 of an import that
    // was tried and failed.
    EXPECT_EQ(usage.Finish(), 2);
}

// Records a short game, replays it, and then feeds the replay's own final state back as the
// expected one.
TEST(DriftProgram, AConsoleRecordingReplaysThroughTheProgramAndIsCheckedAgainstAState) {
    TempDir dir;
    const fs::path data = dir / "data", file = dir / "game.replay";
    {
        Program game({"--headless", "--record", file.string(), "--data-dir", data.string(), "--seed", "3"}, dir.path());
        game.Send("call CurrencyController.AddCurrency 1234 Gold false\nstep 3\nquit\n");
        ASSERT_EQ(game.Finish(), 0) << game.err();
    }
    const auto playerFiles = FilesUnder(data);
    Program replay({"--replay", file.string()}, dir.path());
    EXPECT_EQ(replay.Finish(), 0) << replay.err();
    // The parse throws on anything beside the JSON, so the replay's standard output must be the
    // state and nothing else.
    const nlohmann::json state = nlohmann::json::parse(replay.out());
    EXPECT_EQ(state.at("gold"), 1244);
    EXPECT_EQ(FilesUnder(data), playerFiles);  // the player's folder is not where it played

    test::WriteBytes(dir / "expected.json", state.dump());
    Program same({"--replay", file.string(), "--expect", (dir / "expected.json").string()}, dir.path());
    EXPECT_EQ(same.Finish(), 0) << same.err();
    // 1 against the 1244 reached: a single differing value has to fail the check.
    test::WriteBytes(dir / "expected.json", "{\"gold\": 1}");
    Program other({"--replay", file.string(), "--expect", (dir / "expected.json").string()}, dir.path());
    EXPECT_EQ(other.Finish(), 1);
    EXPECT_NE(other.err().find("the replay did not reach the expected state"), std::string::npos) << other.err();

    Program cut({"--replay", (dir / "missing.replay").string()}, dir.path());
    // An unreadable recording gives 2, while a replay that ran but ended elsewhere gives 1.
    EXPECT_EQ(cut.Finish(), 2);
    EXPECT_NE(cut.err().find("cannot read the replay"), std::string::npos) << cut.err();
}

}  // namespace
}  // namespace drift
