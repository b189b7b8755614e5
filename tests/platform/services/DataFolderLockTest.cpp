/*
 * Checks that a data folder has one holder at a time, that a refused taker learns which process
 * holds it, and that the lock ends with its holder, whether let go or killed. The tests work in
 * temporary folders and take the lock through Acquire, then compare the lock file's bytes with
 * PidText or look into the DataFolderBusy a second Acquire throws. Two of them fork, to get the
 * pid of a process that has ended or of another one that is running.
 */
#include "platform/services/DataFolderLock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "support/TempDir.h"

namespace drift {
namespace {

using test::ReadBytes;
using test::TempDir;

// What the lock file holds: the pid, padded to a fixed width.
std::string PidText(int pid) {
    // Ten columns hold any positive 32-bit pid; a longer text would make the unsigned subtraction
    // wrap. Pid 4321 gives "4321", six spaces and a newline, 11 bytes.
    std::string text = std::to_string(pid);
    return text + std::string(10 - text.size(), ' ') + "\n";
}

TEST(DataFolderLock, SecondTakerIsRefusedWithTheHoldersProcessUntilItLetsGo) {
    TempDir dir;
    auto first = DataFolderLock::Acquire(dir / "data");  // the folder is made
    ASSERT_TRUE(first->held());
    EXPECT_EQ(ReadBytes(DataFolderLock::LockPath(dir / "data")), PidText(::getpid()));
    try {
        // This second take comes from the same process, so the lock must hold between two owners
        // within one process too, and the pid reported is the caller's own.
        DataFolderLock::Acquire(dir / "data");
        ADD_FAILURE() << "two locks on one folder";
    } catch (const DataFolderBusy& e) {
        EXPECT_EQ(e.pid, ::getpid());
        const std::string msg = e.what();
        EXPECT_NE(msg.find((dir / "data").string()), std::string::npos) << msg;
        EXPECT_NE(msg.find("process " + std::to_string(::getpid())), std::string::npos) << msg;
    }
    // The refused taker wrote nothing: the holder's pid is still there.
    EXPECT_EQ(ReadBytes(DataFolderLock::LockPath(dir / "data")), PidText(::getpid()));
    first.reset();
    EXPECT_TRUE(DataFolderLock::Acquire(dir / "data")->held());
}

// The pid a new holder has not yet written over is an earlier holder's, long gone: the refusal never
// names a process that is not running.
TEST(DataFolderLock, ARefusalNamesNoDeadProcess) {
    TempDir dir;
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    // _exit skips the exit handlers and buffered output the child copied from the test runner.
    if (gone == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    auto holder = DataFolderLock::Acquire(dir.path());
    ASSERT_TRUE(holder->held());
    // The holder keeps its lock while the text changes under it, so the refusal still comes and
    // only the pid in the file is out of date.
    test::WriteBytes(DataFolderLock::LockPath(dir.path()).string(), PidText(gone));
    try {
        DataFolderLock::Acquire(dir.path());
        ADD_FAILURE() << "two locks on one folder";
    } catch (const DataFolderBusy& e) {
        EXPECT_EQ(e.pid, 0);
        EXPECT_NE(std::string(e.what()).find("process unknown"), std::string::npos) << e.what();
    }
}

// Another process holds it: the message names that process; a killed holder leaves no lock behind.
TEST(DataFolderLock, AnotherProcessHoldsItUntilItIsKilled) {
    TempDir dir;
    // The child reports here once it has the lock; without that wait the parent could call Acquire
    // first and take the folder itself.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto lock = DataFolderLock::Acquire(dir.path());
        char c = lock->held() ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    try {
        DataFolderLock::Acquire(dir.path());
        ADD_FAILURE() << "the child's lock was not seen";
    } catch (const DataFolderBusy& e) {
        EXPECT_EQ(e.pid, child);
        EXPECT_NE(std::string(e.what()).find("process " + std::to_string(child)), std::string::npos) << e.what();
    }
    ::kill(child, SIGKILL);
    // The wait must come before the next Acquire: until the killed child has ended, its lock may
    // still be there.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    auto mine = DataFolderLock::Acquire(dir.path());
    EXPECT_TRUE(mine->held());
    EXPECT_EQ(ReadBytes(DataFolderLock::LockPath(dir.path())), PidText(::getpid()));
}

TEST(DataFolderLock, ALockFileThatIsALinkIsRefusedAndItsTargetUntouched) {
    TempDir dir;
    test::WriteBytes(dir / "precious.txt", "not a lock file");
    std::filesystem::create_directories(dir / "data");
    // If the link were followed, writing the pid would destroy precious.txt.
    std::filesystem::create_symlink(dir / "precious.txt", DataFolderLock::LockPath(dir / "data"));
    EXPECT_THROW(DataFolderLock::Acquire(dir / "data"), std::system_error);
    EXPECT_EQ(ReadBytes(dir / "precious.txt"), "not a lock file");
}

TEST(DataFolderLock, WhatAnEarlierHolderLeftInTheFileIsReplacedWhole) {
    // The last text is longer than the 11 bytes written, so its tail would show if the file were
    // not cut.
    for (const std::string& left : {std::string(""), std::string("7\n"), std::string("123456789012345 and more\n")}) {
        SCOPED_TRACE(left);
        TempDir dir;
        test::WriteBytes(DataFolderLock::LockPath(dir.path()), left);
        auto lock = DataFolderLock::Acquire(dir.path());
        EXPECT_EQ(ReadBytes(DataFolderLock::LockPath(dir.path())), PidText(::getpid()));
    }
}

}  // namespace
}  // namespace drift
