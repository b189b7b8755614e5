#include "platform/services/AtomicFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <system_error>

#include "support/FaultyFileOps.h"
#include "support/TempDir.h"

namespace drift {
namespace {

using test::FaultyFileOps;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(AtomicFile, EveryWriteHasATemporaryNameOfItsOwn) {
    TempDir dir;
    const auto file = dir / "save.txt";
    std::set<std::string> names;
    for (int i = 0; i < 50; ++i) names.insert(AtomicFile::TempPath(file).string());
    EXPECT_EQ(names.size(), 50u);
    const std::string pid = std::to_string(::getpid());
    EXPECT_NE(names.begin()->find(".tmp-" + pid + "-"), std::string::npos) << *names.begin();
}

// The fault two writers on one temporary name had: one truncated it while the other renamed it into
// place. Here the second writer's temporary file is made while the first is half-way; each rename
// brings a whole file.
TEST(AtomicFile, TwoWritersNeverShareATemporaryFile) {
    TempDir dir;
    const auto file = dir / "save.txt";
    AtomicFile::Write(file, "old", false);
    // A writer that stopped after creating its temporary file (killed, or slow).
    const auto stalled = AtomicFile::TempPath(file);
    WriteBytes(stalled, "");
    AtomicFile::Write(file, "the whole new save", false);
    EXPECT_EQ(ReadBytes(file), "the whole new save");
    EXPECT_EQ(ReadBytes(stalled), "");  // the other writer's file was not touched either
}

// Two processes saving one file over and over, as two games on one folder would, while a third
// reads it: every version the file ever shows is one writer's whole text, never an empty or cut one,
// and no write fails for the other's sake. (With one shared temporary name a writer truncated the
// other's temporary file just before that one was renamed into place.)
TEST(AtomicFile, TwoProcessesWritingAtOnceNeverCommitAPartialFile) {
    TempDir dir;
    const auto file = dir / "save.txt";
    const std::string texts[2] = {std::string(48 * 1024, 'p'), std::string(48 * 1024, 'c')};
    AtomicFile::Write(file, texts[0], false);
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            int failed = 0;
            for (int i = 0; i < 150; ++i) {
                try {
                    AtomicFile::Write(file, texts[w], true);
                } catch (...) {
                    ++failed;
                }
            }
            ::_exit(failed > 0 ? 1 : 0);
        }
    }
    int partial = 0, reads = 0, running = 2, failedWriters = 0;
    while (running > 0) {
        const std::string now = AtomicFile::Read(file);
        ++reads;
        partial += now != texts[0] && now != texts[1];
        int status = 0;
        for (pid_t& w : writers)
            if (w > 0 && ::waitpid(w, &status, WNOHANG) == w) {
                w = 0;
                --running;
                failedWriters += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
    }
    EXPECT_EQ(partial, 0) << "of " << reads << " reads";
    EXPECT_EQ(failedWriters, 0);
    EXPECT_GT(reads, 1);
    const std::string backup = AtomicFile::Read(AtomicFile::BackupPath(file));
    EXPECT_TRUE(backup == texts[0] || backup == texts[1]);
    EXPECT_TRUE(AtomicFile::Temporaries(file).empty());
}

TEST(AtomicFile, FullDiskLeavesTheOldFileAndNoTemporary) {
    for (long long room : {0LL, 1LL, 100LL}) {
        SCOPED_TRACE(room);
        TempDir dir;
        const auto file = dir / "save.txt";
        AtomicFile::Write(file, "old contents", true);
        AtomicFile::Write(file, "second", true);
        FaultyFileOps full;
        full.bytesLeft = room;
        try {
            AtomicFile::Write(file, std::string(1000, 'x'), true, full);
            ADD_FAILURE() << "a write to a full disk reported success";
        } catch (const std::system_error& e) {
            EXPECT_EQ(e.code().value(), ENOSPC);
            EXPECT_NE(std::string(e.what()).find("cannot write"), std::string::npos) << e.what();
        }
        EXPECT_EQ(ReadBytes(file), "second");
        EXPECT_EQ(ReadBytes(AtomicFile::BackupPath(file)), "old contents");
        EXPECT_TRUE(AtomicFile::Temporaries(file).empty());
    }
}

TEST(AtomicFile, ReadOnlyFolderFailsAndChangesNothing) {
    TempDir dir;
    const auto file = dir / "save.txt";
    AtomicFile::Write(file, "kept", false);
    FaultyFileOps readOnly;
    readOnly.readOnly = true;
    EXPECT_THROW(AtomicFile::Write(file, "new", true, readOnly), std::system_error);
    EXPECT_THROW(AtomicFile::Write(dir / "new/folder/file", "new", false, readOnly), std::system_error);
    EXPECT_EQ(ReadBytes(file), "kept");
    EXPECT_FALSE(std::filesystem::exists(dir / "new"));
    EXPECT_GT(readOnly.changesRefused, 0);
}

TEST(AtomicFile, FailedRenameRemovesItsTemporary) {
    TempDir dir;
    const auto file = dir / "save.txt";
    AtomicFile::Write(file, "kept", false);
    FaultyFileOps ops;
    ops.failRenames = true;
    EXPECT_THROW(AtomicFile::Write(file, "new", false, ops), std::system_error);
    EXPECT_EQ(ReadBytes(file), "kept");
    EXPECT_TRUE(AtomicFile::Temporaries(file).empty());
}

TEST(AtomicFile, CreateNeverReplacesAFile) {
    TempDir dir;
    const auto file = dir / "aside";
    AtomicFile::Create(file, "first");
    try {
        AtomicFile::Create(file, "second");
        ADD_FAILURE() << "replaced a file";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::file_exists);
    }
    EXPECT_EQ(ReadBytes(file), "first");
    EXPECT_TRUE(AtomicFile::Temporaries(file).empty());
}

TEST(AtomicFile, LeftoverTemporariesAreRemovedAndNothingElse) {
    TempDir dir;
    WriteBytes(dir / "Drift1/saveData.txt.tmp-123-4", "half");
    WriteBytes(dir / "Drift1/saveData.txt.bak.tmp-123-5", "half");
    WriteBytes(dir / "prefs.json.tmp-9-1", "half");
    const std::string keep[] = {"Drift1/saveData.txt", "Drift1/saveData.txt.tmp", "Drift1/notes.tmp-x-1",
                                "prefs.json", "backups/saveData.000001.20260101T120000Z.txt"};
    for (const std::string& k : keep) WriteBytes(dir / k, "keep");
    EXPECT_EQ(AtomicFile::RemoveTemporariesIn(dir.path()), 3);
    for (const std::string& k : keep) EXPECT_TRUE(std::filesystem::exists(dir / k)) << k;
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp-9-1"));
    EXPECT_TRUE(AtomicFile::Temporaries(dir / "Drift1/saveData.txt").empty());
}

}  // namespace
}  // namespace drift
