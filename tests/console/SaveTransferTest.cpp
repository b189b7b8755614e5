/*
 * Exports a game from one data folder to a single file and imports it into another, then looks at
 * the folders on disk and the messages written. Both calls give 0 on success and 1 on refusal. A
 * refused import must leave the target folder's files as they were, and a refused export must
 * leave no file. An accepted import keeps the save it replaces, as a backup if it was readable and
 * moved aside if not.
 */
#include "console/SaveTransfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/GameIdentity.h"
#include "platform/services/DataFolderLock.h"
#include "platform/services/FilePrefs.h"
#include "platform/services/FileSaveStore.h"
#include "platform/services/SaveArchive.h"
#include "support/TempDir.h"

namespace drift {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

const std::string kSave = "Drift1/saveData.txt";

// Writes three save tags and one preference, the counts the export message must report. The save
// and the preferences are stored apart, and each needs its own Save.
void WriteGame(const fs::path& folder, double gold, int muted) {
    FileSaveStore store(folder, GameIdentity::SaveFormat());
    auto w = store.CreateWriter(kSave);
    w->Write(gold, "gold");
    w->Write(std::string("2026:1:1:12:0:0"), "timeLeft");
    w->Write(int32_t(3), "timesReset");
    w->Save();
    FilePrefs prefs(folder / "prefs.json", GameIdentity::PrefsFormat());
    prefs.SetInt("muted", muted);
    prefs.Save();
}

// Maps each path, relative to the root, to the file's bytes, so two maps are equal only if the
// names and the contents of the files agree. drift.lock is left out, because taking the folder's
// lock is no change to the game.
std::map<std::string, std::string> FilesUnder(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().filename() != "drift.lock")
            files[e.path().lexically_relative(root).string()] = ReadBytes(e.path());
    return files;
}

// dir has to stay the first member: members are initialised in order of declaration, and the three
// paths are built from it. Only paths are made here; from and to do not exist as folders until
// something writes into them.
struct Folders {
    TempDir dir;
    fs::path from = dir / "from", to = dir / "to", file = dir / "game.drift";
};

TEST(SaveTransfer, ExportThenImportBringsTheGameAndItsPreferencesAndKeepsTheReplacedSave) {
    Folders f;
    WriteGame(f.from, 1e9, 1);
    WriteGame(f.to, 5, 0);
    const std::string replaced = ReadBytes(f.to / kSave);

    std::ostringstream out, in;
    ASSERT_EQ(SaveTransfer::Export(f.from, f.file.string(), out), 0) << out.str();
    EXPECT_NE(out.str().find("exported the save of " + f.from.string() + " (3 tags) and 1 preferences to"),
              std::string::npos)
        << out.str();
    ASSERT_EQ(SaveTransfer::Import(f.to, f.file.string(), in), 0) << in.str();

    FileSaveStore to(f.to, GameIdentity::SaveFormat());
    EXPECT_EQ(to.LoadAll(kSave).GetDouble("gold"), 1e9);
    EXPECT_EQ(to.LoadAll(kSave).GetInt("timesReset"), 3);
    EXPECT_EQ(FilePrefs(f.to / "prefs.json", GameIdentity::PrefsFormat()).GetInt("muted"), 1);
    // The save it replaced is the newest rolling backup, byte for byte.
    const std::vector<std::string> backups = to.Backups(kSave);
    ASSERT_FALSE(backups.empty());
    const std::string rolling = backups.back();
    // rfind with position 0 looks only at the start, so this asks whether the name begins with the
    // prefix.
    EXPECT_EQ(rolling.rfind("backups/saveData.000001.", 0), 0u) << rolling;
    EXPECT_EQ(ReadBytes(f.to / rolling), replaced);
    EXPECT_NE(in.str().find("the replaced save is kept as " + rolling), std::string::npos) << in.str();
}

TEST(SaveTransfer, AnImportThatIsNotSoundThroughoutChangesNothing) {
    Folders f;
    WriteGame(f.from, 77, 1);
    std::ostringstream ignored;
    ASSERT_EQ(SaveTransfer::Export(f.from, f.file.string(), ignored), 0);
    const std::string good = ReadBytes(f.file);
    // Edits the parsed export and writes it out again, so these cases are well-formed JSON and
    // fail on their meaning, not on syntax.
    auto edited = [&](auto edit) {
        nlohmann::json j = nlohmann::json::parse(good);
        edit(j);
        return j.dump();
    };
    const std::pair<const char*, std::string> damaged[] = {
        {"cut short", good.substr(0, good.size() - 20)},
        {"a value of another kind", edited([](nlohmann::json& j) { j["save"]["entries"][2]["value"] = "three"; })},
        {"a preference of no known kind",
         edited([](nlohmann::json& j) { j["prefs"]["values"]["muted"] = {{"long", 1}}; })},
        {"not an export", "{\"format\": \"drift-save\", \"version\": 1, \"entries\": []}"},
    };
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        // A fresh folder for each case, so that what one import left behind cannot affect the next
        // comparison.
        TempDir to;
        WriteGame(to.path(), 5, 0);
        const auto before = FilesUnder(to.path());
        WriteBytes(f.dir / "bad.drift", bytes);
        std::ostringstream err;
        EXPECT_EQ(SaveTransfer::Import(to.path(), (f.dir / "bad.drift").string(), err), 1);
        EXPECT_NE(err.str().find("nothing was changed"), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("bad.drift"), std::string::npos) << err.str();
        EXPECT_EQ(FilesUnder(to.path()), before);
    }
    std::ostringstream err;
    EXPECT_EQ(SaveTransfer::Import(f.to, (f.dir / "missing.drift").string(), err), 1);
    // Nothing was written to this folder before, so the failed import must not have created a
    // save.
    EXPECT_FALSE(fs::exists(f.to / kSave));
}

TEST(SaveTransfer, BothWaitForNoGameTheFolderIsLockedByAnother) {
    Folders f;
    WriteGame(f.from, 77, 1);
    std::ostringstream ignored;
    ASSERT_EQ(SaveTransfer::Export(f.from, f.file.string(), ignored), 0);
    WriteGame(f.to, 5, 0);
    const auto before = FilesUnder(f.to);
    // Held until the end of the test, so both calls below meet a locked folder.
    auto running = DataFolderLock::Acquire(f.to);  // a game on that folder
    std::ostringstream in, out;
    EXPECT_EQ(SaveTransfer::Import(f.to, f.file.string(), in), 1);
    EXPECT_NE(in.str().find("in use by another drift"), std::string::npos) << in.str();
    EXPECT_EQ(SaveTransfer::Export(f.to, (f.dir / "second.drift").string(), out), 1);
    EXPECT_NE(out.str().find("in use by another drift"), std::string::npos) << out.str();
    EXPECT_FALSE(fs::exists(f.dir / "second.drift"));
    EXPECT_EQ(FilesUnder(f.to), before);
}

TEST(SaveTransfer, AnUnreadableOrMissingSaveIsNotExported) {
    Folders f;
    std::ostringstream none;
    EXPECT_EQ(SaveTransfer::Export(f.from, f.file.string(), none), 1);
    EXPECT_NE(none.str().find("nothing to export"), std::string::npos) << none.str();
    // JSON broken off in the middle of a word: the save is there but cannot be read, which gets
    // another message than a missing one.
    WriteBytes(f.from / kSave, "{\"format\": \"drift-save\", \"vers");
    std::ostringstream damaged;
    EXPECT_EQ(SaveTransfer::Export(f.from, f.file.string(), damaged), 1);
    EXPECT_NE(damaged.str().find("cannot be exported"), std::string::npos) << damaged.str();
    EXPECT_FALSE(fs::exists(f.file));
}

TEST(SaveTransfer, ImportOverAnUnreadableSaveMovesItAside) {
    Folders f;
    WriteGame(f.from, 77, 1);
    std::ostringstream ignored;
    ASSERT_EQ(SaveTransfer::Export(f.from, f.file.string(), ignored), 0);
    WriteBytes(f.to / kSave, "damaged");
    std::ostringstream err;
    ASSERT_EQ(SaveTransfer::Import(f.to, f.file.string(), err), 0) << err.str();
    EXPECT_NE(err.str().find("could not be read and was moved aside to Drift1/saveData.txt.unreadable-"),
              std::string::npos)
        << err.str();
    // The test leaves open how the name goes on after "unreadable-". A file counts only if it
    // still holds the damaged bytes, which shows that they were moved and not rewritten.
    int aside = 0;
    for (auto& [name, bytes] : FilesUnder(f.to))
        if (name.rfind("Drift1/saveData.txt.unreadable-", 0) == 0) aside += bytes == "damaged";
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(FileSaveStore(f.to, GameIdentity::SaveFormat()).LoadAll(kSave).GetDouble("gold"), 77);
}

}  // namespace
}  // namespace drift
