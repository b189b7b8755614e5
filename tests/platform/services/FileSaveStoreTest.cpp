/*
 * Checks a store that keeps tagged values in a JSON file under a data folder. A writer collects
 * entries, Save puts them on disk, and LoadAll reads them into a SaveData; the tests go round that
 * path and compare, or write the bytes by hand to see how damage is refused. They also follow the
 * files that grow beside the save: the .bak of the save before, the numbered rolling backups,
 * files moved aside and kept copies. FaultyFileOps and a settable stamp clock make failures and
 * file names repeatable.
 */
#include "platform/services/FileSaveStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameIdentity.h"
#include "platform/services/AtomicFile.h"
#include "support/FaultyFileOps.h"
#include "support/TempDir.h"

namespace drift {
namespace {

using test::FaultyFileOps;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Relative to the store's data folder. The stem and the extension come back in the names of
// rolling backups, which lie in backups/ and not beside this file.
const std::string kPath = "Drift1/saveData.txt";

// Writes in the order given and saves once at the end. Write takes the value first and the tag
// second, the reverse of the pairs. What Save throws passes through to the caller, which the test
// of failing disks relies on.
void WriteAll(FileSaveStore& store, const std::vector<std::pair<std::string, SaveValue>>& entries) {
    auto w = store.CreateWriter(kPath);
    for (auto& [tag, v] : entries) w->Write(v, tag);
    w->Save();
}

std::vector<double> AwkwardDoubles() {
    using L = std::numeric_limits<double>;
    // Values that a decimal text loses easily: the sign of zero, denormals, infinities, and the
    // sign and payload of a NaN. The last two are built from their bits, since no literal gives a
    // chosen payload.
    return {0.0,
            -0.0,
            1e308,
            -1e308,
            L::max(),
            L::lowest(),
            L::min(),
            L::denorm_min(),
            -L::denorm_min(),
            2.2250738585072009e-308,  // largest denormal
            0.1,
            1.0 / 3.0,
            L::infinity(),
            -L::infinity(),
            L::quiet_NaN(),
            -L::quiet_NaN(),
            std::bit_cast<double>(uint64_t(0x7ff0000000000123)),  // signalling NaN with a payload
            std::bit_cast<double>(uint64_t(0xfff8dead0000beef))};
}

TEST(FileSaveStore, EveryKindComesBackBitExactAndKeepsItsKind) {
    TempDir dir;
    FileSaveStore store(dir.path(), GameIdentity::SaveFormat());
    std::vector<std::pair<std::string, SaveValue>> entries;
    std::vector<double> doubles = AwkwardDoubles();
    // The index keeps each tag unique. A tag written twice would replace its earlier entry, and
    // the sizes compared below would differ.
    for (size_t i = 0; i < doubles.size(); ++i) entries.emplace_back("d" + std::to_string(i), doubles[i]);
    for (int32_t i : {std::numeric_limits<int32_t>::min(), -1, 0, 7, std::numeric_limits<int32_t>::max()})
        entries.emplace_back("i" + std::to_string(i), i);
    entries.emplace_back("yes", true);
    entries.emplace_back("no", false);
    // Texts that need escaping or look like the file's own syntax. The one with a NUL is given its
    // length, 3 + 1 + 6 = 10, because a string built from the bare literal would end at "nul".
    const std::vector<std::string> texts = {"",
                                            "plain",
                                            "\"quoted\" and \\backslash\\",
                                            "two\nlines\r\nand\ttab",
                                            std::string("nul\0inside", 10),
                                            "Ünïcødé ✓ 小惑星 🚀",
                                            "1|2#3^4,5~6",
                                            "{\"tag\":\"x\",\"kind\":\"double\"}"};
    for (size_t i = 0; i < texts.size(); ++i) entries.emplace_back("t" + std::to_string(i), texts[i]);
    entries.emplace_back("sevenish", 7.0);  // a whole double must not come back as an int

    WriteAll(store, entries);
    ASSERT_TRUE(store.Exists(kPath));
    SaveData loaded = store.LoadAll(kPath);

    ASSERT_EQ(loaded.Size(), entries.size());
    for (auto& [tag, value] : entries) {
        const SaveValue* got = loaded.Find(tag);
        ASSERT_NE(got, nullptr) << tag;
        // The kind is checked before the value: index() tells the double 7.0 from an int 7, and
        // std::get below would throw on another kind.
        ASSERT_EQ(got->index(), value.index()) << tag;
        // Doubles are compared by their bits, because == is false for a NaN even against itself
        // and true for -0.0 against 0.0.
        if (auto* d = std::get_if<double>(&value))
            EXPECT_EQ(std::bit_cast<uint64_t>(std::get<double>(*got)), std::bit_cast<uint64_t>(*d)) << tag;
        else
            EXPECT_EQ(*got, value) << tag;
    }
}

TEST(FileSaveStore, FileKeepsTheWrittenOrderAndARewrittenTagKeepsItsPlace) {
    TempDir dir;
    FileSaveStore store(dir.path(), GameIdentity::SaveFormat());
    auto w = store.CreateWriter(kPath);
    w->Write(1.0, "zeta");
    w->Write(int32_t(2), "alpha");
    w->Write(std::string("x"), "mid");
    // The second write puts 3.0 in the place of 1.0, so the file has three entries with zeta still
    // first. Appending would give four, and sorting by tag would put alpha first.
    w->Write(3.0, "zeta");
    w->Save();

    // Parsed without the store, to see the order as it stands on disk.
    auto doc = nlohmann::json::parse(ReadBytes(dir / kPath));
    std::vector<std::string> order;
    for (auto& e : doc["entries"]) order.push_back(e["tag"]);
    EXPECT_EQ(order, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(store.LoadAll(kPath).GetDouble("zeta"), 3.0);
}

TEST(FileSaveStore, MissingFileDoesNotExistAndFoldersAreMadeOnSave) {
    TempDir dir;
    // Neither deep/er nor Drift1 is there yet. Building the store and asking Exists must work all
    // the same, and Save then makes the whole chain.
    FileSaveStore store(dir / "deep/er", GameIdentity::SaveFormat());
    EXPECT_FALSE(store.Exists(kPath));
    WriteAll(store, {{"a", 1.0}});
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "deep/er/Drift1/saveData.txt"));
}

TEST(FileSaveStore, EachSaveKeepsThePreviousFileAsBackupAndLeavesNoTemporary) {
    TempDir dir;
    FileSaveStore store(dir.path(), GameIdentity::SaveFormat());
    const auto file = dir / kPath;
    WriteAll(store, {{"gold", 1.0}});
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::BackupPath(file)));  // nothing to keep yet
    const std::string first = ReadBytes(file);
    WriteAll(store, {{"gold", 2.0}});
    const std::string second = ReadBytes(file);
    // The backup now holds the file with 2.0; the one with 1.0, put there by the second save, is
    // gone, as a single previous save is kept under this name.
    WriteAll(store, {{"gold", 3.0}});

    EXPECT_EQ(ReadBytes(AtomicFile::BackupPath(file)), second);
    EXPECT_NE(first, second);
    EXPECT_EQ(store.LoadAll(kPath).GetDouble("gold"), 3.0);
    EXPECT_TRUE(AtomicFile::Temporaries(file).empty());
}

TEST(FileSaveStore, FailedSaveLeavesFileAndBackupAsTheyWere) {
    TempDir dir;
    FileSaveStore store(dir.path(), GameIdentity::SaveFormat());
    const auto file = dir / kPath;
    WriteAll(store, {{"gold", 1.0}});
    // A second save is needed so that there is a backup whose bytes can be compared as well.
    WriteAll(store, {{"gold", 2.0}});
    const std::string before = ReadBytes(file);
    const std::string backupBefore = ReadBytes(AtomicFile::BackupPath(file));

    auto w = store.CreateWriter(kPath);
    w->Write(5.0, "gold");
    // The bytes ff and fe never occur in UTF-8, so this text has no place in JSON. Write takes it
    // and Save throws; the valid gold entry must not reach the disk without it, nor may the backup
    // be renewed.
    w->Write(std::string("bad \xff\xfe utf-8"), "name");
    EXPECT_THROW(w->Save(), std::invalid_argument);

    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(ReadBytes(AtomicFile::BackupPath(file)), backupBefore);
    EXPECT_TRUE(AtomicFile::Temporaries(file).empty());
}

TEST(FileSaveStore, PathsMustStayInsideTheDataFolder) {
    TempDir dir;
    FileSaveStore store(dir.path(), GameIdentity::SaveFormat());
    EXPECT_THROW(store.CreateWriter("/etc/passwd"), std::invalid_argument);
    // This path starts inside, but the first .. only undoes Drift1 and the second climbs above the
    // data folder, so a look at how the path begins would not be enough.
    EXPECT_THROW(store.CreateWriter("Drift1/../../outside.txt"), std::invalid_argument);
    // An empty path is an error here, not a file that happens to be missing.
    EXPECT_THROW(store.Exists(""), std::invalid_argument);
}

// One broken file with the words its error must contain; the name only labels a failure.
struct DamagedCase {
    const char* name;
    std::string bytes;
    const char* problem;  // part of the message
};

// A valid file, cut or edited into each kind of damage.
std::vector<DamagedCase> DamagedFiles() {
    // Doubles are stored as the 16 hex digits of their bits. In 4059000000000000 the exponent
    // field is 0x405, 1029 - 1023 = 6, and the fraction is 9/16, which gives 64 * 1.5625 = 100.
    const std::string good =
        "{\"format\": \"drift-save\", \"version\": 1, \"entries\": [\n"
        "  {\"tag\":\"gold\",\"kind\":\"double\",\"value\":\"4059000000000000\"},\n"
        "  {\"tag\":\"timeLeft\",\"kind\":\"text\",\"value\":\"2026:1:1:12:0:0\"}\n"
        "]}\n";
    // Puts entries into a valid frame, so that only the entry itself can be at fault.
    auto entry = [](const std::string& e) {
        return "{\"format\": \"drift-save\", \"version\": 1, \"entries\": [" + e + "]}";
    };
    // Cutting three characters drops the closing bracket, the brace and the newline, leaving both
    // entries whole. The garbage has its length given because it begins with a NUL. 2147483648 is
    // one above the largest 32-bit int. The last two entries have two things wrong, and the
    // message must name the one that makes them unreadable, as an unknown key alone in an entry is
    // read past.
    return {
        {"cut short", good.substr(0, good.size() / 2), "damaged or cut short"},
        {"cut before the last brace", good.substr(0, good.size() - 3), "damaged or cut short"},
        {"empty", "", "empty"},
        {"garbage", std::string("\x00\x13\x88garbage", 10), "damaged or cut short"},
        {"other format", "{\"format\": \"other\", \"version\": 1, \"entries\": []}", "not a Drift save"},
        {"newer version", "{\"format\": \"drift-save\", \"version\": 2, \"entries\": []}", "version 2"},
        {"unknown kind", entry("{\"tag\":\"gold\",\"kind\":\"float\",\"value\":1.5}"), "unknown kind \"float\""},
        {"short hex", entry("{\"tag\":\"gold\",\"kind\":\"double\",\"value\":\"4059\"}"), "16 hex digits"},
        {"double as number", entry("{\"tag\":\"gold\",\"kind\":\"double\",\"value\":1.5}"), "16 hex digits"},
        {"int too big", entry("{\"tag\":\"n\",\"kind\":\"int\",\"value\":2147483648}"), "32-bit int"},
        {"int with fraction", entry("{\"tag\":\"n\",\"kind\":\"int\",\"value\":1.5}"), "whole number"},
        {"bool as text", entry("{\"tag\":\"b\",\"kind\":\"bool\",\"value\":\"true\"}"), "true or false"},
        {"tag twice",
         entry("{\"tag\":\"n\",\"kind\":\"int\",\"value\":1},{\"tag\":\"n\",\"kind\":\"int\",\"value\":2}"),
         "appears twice"},
        {"missing value", entry("{\"tag\":\"n\",\"kind\":\"int\"}"), "no \"value\""},
        {"unknown key at the top", "{\"format\": \"drift-save\", \"version\": 1, \"entries\": [], \"more\": 1}",
         "unknown key \"more\""},
        {"unknown key beside a missing value", entry("{\"tag\":\"n\",\"kind\":\"int\",\"extra\":0}"), "no \"value\""},
        {"unknown key beside a bad value", entry("{\"tag\":\"n\",\"kind\":\"int\",\"value\":\"1\",\"extra\":0}"),
         "whole number"},
    };
}

TEST(FileSaveStore, DamagedFileFailsWithFileAndProblemAndIsNotTouched) {
    for (const DamagedCase& c : DamagedFiles()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        FileSaveStore store(dir.path(), GameIdentity::SaveFormat());
        const auto file = dir / kPath;
        WriteBytes(file, c.bytes);
        // Exists asks only whether something is there, so a damaged save is not mistaken for no
        // save at all.
        ASSERT_TRUE(store.Exists(kPath));
        try {
            store.LoadAll(kPath);
            ADD_FAILURE() << "loaded a damaged file";
        } catch (const SaveFormatError& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find(file.string()), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.problem), std::string::npos) << msg;
        }
        // A failed load must not repair, move or empty the file; putting it aside is a separate
        // call, MoveAside.
        EXPECT_EQ(ReadBytes(file), c.bytes);
    }
}

TEST(FileSaveStore, UnreadableFileCountsAsPresentAndFailsToLoad) {
    TempDir dir;
    FileSaveStore store(dir.path(), GameIdentity::SaveFormat());
    // A folder can't be read as a file by any user, whereas a file without read permission would
    // still open for root.
    std::filesystem::create_directories(dir / kPath);  // a folder where the file should be
    EXPECT_TRUE(store.Exists(kPath));
    EXPECT_THROW(store.LoadAll(kPath), SaveFormatError);
}

TEST(FileSaveStore, AnEntryKeyOfANewerBuildIsReadPastAndNamed) {
    TempDir dir;
    FileSaveStore store(dir.path(), GameIdentity::SaveFormat());
    // An unknown key at the top of the file is refused, but inside a complete entry it only leaves
    // a note, and the entries around it load as usual.
    WriteBytes(dir / kPath,
               "{\"format\": \"drift-save\", \"version\": 1, \"entries\": [\n"
               "  {\"tag\":\"gold\",\"kind\":\"double\",\"value\":\"4059000000000000\",\"note\":\"from 2.0\"},\n"
               "  {\"tag\":\"n\",\"kind\":\"int\",\"value\":3}\n]}\n");
    SaveData data = store.LoadAll(kPath);
    EXPECT_EQ(data.GetDouble("gold"), 100);
    EXPECT_EQ(data.GetInt("n"), 3);
    ASSERT_EQ(data.Notes().size(), 1u);
    EXPECT_NE(data.Notes()[0].find("entry 0 (\"gold\") has unknown key \"note\""), std::string::npos) << data.Notes()[0];
    // Loading again gives one note, not two: notes belong to the SaveData of one load and don't
    // pile up in the store.
    EXPECT_TRUE(store.LoadAll(kPath).Notes().size() == 1);
}

TEST(FileSaveStore, RollingBackupsKeepTheNewestEightInTheBackupsFolder) {
    TempDir dir;
    FileSaveStore store(dir.path(), GameIdentity::SaveFormat());
    int minute = 0;
    // The clock reads minute by reference, so each round of the loop gets its own stamp: minute 1
    // becomes 20260101T120100Z.
    store.SetStampClock([&] { return DateTime::FromParts(2026, 1, 1, 12, minute, 0); });
    std::vector<std::string> taken;
    for (int i = 1; i <= 11; ++i) {
        minute = i;
        // Saving first and then taking the backup means rolling backup i holds the value i, while
        // the .bak lags one behind and ends at 10.
        WriteAll(store, {{"save", double(i)}});
        taken.push_back(store.AddBackup(kPath));
    }
    EXPECT_EQ(taken.front(), "backups/saveData.000001.20260101T120100Z.txt");
    EXPECT_EQ(taken.back(), "backups/saveData.000011.20260101T121100Z.txt");
    std::vector<std::string> backups = store.Backups(kPath);
    ASSERT_EQ(backups.size(), 9u);  // the previous save, then 8 rolling ones
    EXPECT_EQ(backups[0], "Drift1/saveData.txt.bak");
    EXPECT_EQ(store.LoadAll(backups[0]).GetDouble("save"), 10);
    // The rolling ones are listed newest first. At i = 0, entry 1 is taken[10], number 11 with the
    // value 11; at i = 7, entry 8 is taken[3], number 4 with the value 4. Numbers 1 to 3 have been
    // dropped.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(backups[size_t(i) + 1], taken[size_t(10 - i)]);
        EXPECT_EQ(store.LoadAll(backups[size_t(i) + 1]).GetDouble("save"), 11 - i);
    }
    // The folder itself is counted, to show that dropped backups are deleted and not just left out
    // of the list.
    size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(store.BackupFolder())) files += e.is_regular_file();
    EXPECT_EQ(files, 8u);
}

TEST(FileSaveStore, BackupsListSkipsFilesOfOtherNames) {
    TempDir dir;
    FileSaveStore store(dir.path(), GameIdentity::SaveFormat());
    WriteAll(store, {{"a", 1.0}});
    store.AddBackup(kPath);
    // Each name breaks the pattern in one place: a number without its six digits, a stamp that is
    // no time, another stem, and an ending after .txt.
    for (const char* other : {"backups/saveData.1.20260101T120000Z.txt", "backups/saveData.000002.yesterday.txt",
                              "backups/other.000003.20260101T120000Z.txt",
                              "backups/saveData.000004.20260101T120000Z.txt.unreadable-20260101T120000Z"})
        WriteBytes(dir / other, "x");
    // Only one save was made, so there is no .bak and the single entry is the rolling backup.
    EXPECT_EQ(store.Backups(kPath).size(), 1u);
    store.AddBackup(kPath);  // numbered after the highest of its own kind
    // The first 24 characters run up to the dot after the number. It is 2, although names with
    // 000003 and 000004 lie in the folder, because those files don't count.
    EXPECT_EQ(store.Backups(kPath).front().substr(0, 24), "backups/saveData.000002.");
}

TEST(FileSaveStore, MovingAsideNeverReplacesAFileAndCopiesAreKeptOnce) {
    TempDir dir;
    FileSaveStore store(dir.path(), GameIdentity::SaveFormat());
    // The clock stands still, so names made from it collide and the -2 ending has to keep them
    // apart.
    store.SetStampClock([] { return DateTime::FromParts(2026, 3, 4, 5, 6, 7); });
    WriteBytes(dir / kPath, "damaged one");
    EXPECT_EQ(store.MoveAside(kPath), "Drift1/saveData.txt.unreadable-20260304T050607Z");
    WriteBytes(dir / kPath, "damaged two");
    EXPECT_EQ(store.MoveAside(kPath), "Drift1/saveData.txt.unreadable-20260304T050607Z-2");
    EXPECT_EQ(ReadBytes(dir / "Drift1/saveData.txt.unreadable-20260304T050607Z"), "damaged one");
    EXPECT_EQ(ReadBytes(dir / "Drift1/saveData.txt.unreadable-20260304T050607Z-2"), "damaged two");
    EXPECT_FALSE(store.Exists(kPath));
    EXPECT_THROW(store.MoveAside(kPath), std::system_error);  // nothing there to move

    WriteAll(store, {{"a", 1.0}});
    EXPECT_EQ(store.KeepCopy(kPath), "Drift1/saveData.txt.kept-20260304T050607Z");
    EXPECT_EQ(store.KeepCopy(kPath), "");  // the same contents are kept once
    // New contents under the same stamp need a second copy, and the first must stay as it was.
    WriteAll(store, {{"a", 2.0}});
    EXPECT_EQ(store.KeepCopy(kPath), "Drift1/saveData.txt.kept-20260304T050607Z-2");
    EXPECT_EQ(store.LoadAll("Drift1/saveData.txt.kept-20260304T050607Z").GetDouble("a"), 1);
}

// A read-only folder and a full disk: every change fails, names the file, and leaves the save, the
// previous save and the rolling backups as they were.
TEST(FileSaveStore, ReadOnlyFolderAndFullDiskKeepEveryFileIntact) {
    struct Case {
        const char* name;
        void (*spoil)(FaultyFileOps&);
    };
    // With 10 bytes left a write breaks off partway; with none it fails at the first byte.
    const Case cases[] = {
        {"read-only", [](FaultyFileOps& ops) { ops.readOnly = true; }},
        {"full disk", [](FaultyFileOps& ops) { ops.bytesLeft = 10; }},
        {"disk full to the byte", [](FaultyFileOps& ops) { ops.bytesLeft = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        auto ops = std::make_shared<FaultyFileOps>();
        FileSaveStore store(dir.path(), GameIdentity::SaveFormat(), ops);
        WriteAll(store, {{"gold", 1.0}});
        store.AddBackup(kPath);
        // Now there is one file of each sort: the save with 2.0, its .bak with 1.0 and a rolling
        // backup with 1.0.
        WriteAll(store, {{"gold", 2.0}});
        // Maps each file's path to its bytes, so a leftover temporary or a vanished file shows up
        // as a difference just as changed contents do.
        auto snapshot = [&] {
            std::map<std::string, std::string> files;
            for (auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
                if (e.is_regular_file()) files[e.path().string()] = ReadBytes(e.path());
            return files;
        };
        const auto before = snapshot();
        c.spoil(*ops);
        EXPECT_THROW(WriteAll(store, {{"gold", 3.0}}), std::system_error);
        EXPECT_THROW(store.AddBackup(kPath), std::system_error);
        EXPECT_THROW(store.KeepCopy(kPath), std::system_error);
        // Moving a file needs no room for its contents, so failure is expected only in the
        // read-only case. Where the move worked, the save would be missing from the checks below.
        if (ops->readOnly) {
            EXPECT_THROW(store.MoveAside(kPath), std::system_error);
        }
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(store.LoadAll(kPath).GetDouble("gold"), 2);
    }
}

}  // namespace
}  // namespace drift
