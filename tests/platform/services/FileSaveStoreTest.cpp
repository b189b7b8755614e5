#include "platform/services/FileSaveStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/AtomicFile.h"
#include "support/TempDir.h"

namespace drift {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

const std::string kPath = "Drift1/saveData.txt";

void WriteAll(FileSaveStore& store, const std::vector<std::pair<std::string, SaveValue>>& entries) {
    auto w = store.CreateWriter(kPath);
    for (auto& [tag, v] : entries) w->Write(v, tag);
    w->Save();
}

std::vector<double> AwkwardDoubles() {
    using L = std::numeric_limits<double>;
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
    FileSaveStore store(dir.path());
    std::vector<std::pair<std::string, SaveValue>> entries;
    std::vector<double> doubles = AwkwardDoubles();
    for (size_t i = 0; i < doubles.size(); ++i) entries.emplace_back("d" + std::to_string(i), doubles[i]);
    for (int32_t i : {std::numeric_limits<int32_t>::min(), -1, 0, 7, std::numeric_limits<int32_t>::max()})
        entries.emplace_back("i" + std::to_string(i), i);
    entries.emplace_back("yes", true);
    entries.emplace_back("no", false);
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
        ASSERT_EQ(got->index(), value.index()) << tag;
        if (auto* d = std::get_if<double>(&value))
            EXPECT_EQ(std::bit_cast<uint64_t>(std::get<double>(*got)), std::bit_cast<uint64_t>(*d)) << tag;
        else
            EXPECT_EQ(*got, value) << tag;
    }
}

TEST(FileSaveStore, FileKeepsTheWrittenOrderAndARewrittenTagKeepsItsPlace) {
    TempDir dir;
    FileSaveStore store(dir.path());
    auto w = store.CreateWriter(kPath);
    w->Write(1.0, "zeta");
    w->Write(int32_t(2), "alpha");
    w->Write(std::string("x"), "mid");
    w->Write(3.0, "zeta");
    w->Save();

    auto doc = nlohmann::json::parse(ReadBytes(dir / kPath));
    std::vector<std::string> order;
    for (auto& e : doc["entries"]) order.push_back(e["tag"]);
    EXPECT_EQ(order, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(store.LoadAll(kPath).GetDouble("zeta"), 3.0);
}

TEST(FileSaveStore, MissingFileDoesNotExistAndFoldersAreMadeOnSave) {
    TempDir dir;
    FileSaveStore store(dir / "deep/er");
    EXPECT_FALSE(store.Exists(kPath));
    WriteAll(store, {{"a", 1.0}});
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "deep/er/Drift1/saveData.txt"));
}

TEST(FileSaveStore, EachSaveKeepsThePreviousFileAsBackupAndLeavesNoTemporary) {
    TempDir dir;
    FileSaveStore store(dir.path());
    const auto file = dir / kPath;
    WriteAll(store, {{"gold", 1.0}});
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::BackupPath(file)));  // nothing to keep yet
    const std::string first = ReadBytes(file);
    WriteAll(store, {{"gold", 2.0}});
    const std::string second = ReadBytes(file);
    WriteAll(store, {{"gold", 3.0}});

    EXPECT_EQ(ReadBytes(AtomicFile::BackupPath(file)), second);
    EXPECT_NE(first, second);
    EXPECT_EQ(store.LoadAll(kPath).GetDouble("gold"), 3.0);
    EXPECT_TRUE(AtomicFile::Temporaries(file).empty());
}

TEST(FileSaveStore, FailedSaveLeavesFileAndBackupAsTheyWere) {
    TempDir dir;
    FileSaveStore store(dir.path());
    const auto file = dir / kPath;
    WriteAll(store, {{"gold", 1.0}});
    WriteAll(store, {{"gold", 2.0}});
    const std::string before = ReadBytes(file);
    const std::string backupBefore = ReadBytes(AtomicFile::BackupPath(file));

    auto w = store.CreateWriter(kPath);
    w->Write(5.0, "gold");
    w->Write(std::string("bad \xff\xfe utf-8"), "name");
    EXPECT_THROW(w->Save(), std::invalid_argument);

    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(ReadBytes(AtomicFile::BackupPath(file)), backupBefore);
    EXPECT_TRUE(AtomicFile::Temporaries(file).empty());
}

TEST(FileSaveStore, PathsMustStayInsideTheDataFolder) {
    TempDir dir;
    FileSaveStore store(dir.path());
    EXPECT_THROW(store.CreateWriter("/etc/passwd"), std::invalid_argument);
    EXPECT_THROW(store.CreateWriter("Drift1/../../outside.txt"), std::invalid_argument);
    EXPECT_THROW(store.Exists(""), std::invalid_argument);
}

struct DamagedCase {
    const char* name;
    std::string bytes;
    const char* problem;  // part of the message
};

// A valid file, cut or edited into each kind of damage.
std::vector<DamagedCase> DamagedFiles() {
    const std::string good =
        "{\"format\": \"drift-save\", \"version\": 1, \"entries\": [\n"
        "  {\"tag\":\"gold\",\"kind\":\"double\",\"value\":\"4059000000000000\"},\n"
        "  {\"tag\":\"timeLeft\",\"kind\":\"text\",\"value\":\"2026:1:1:12:0:0\"}\n"
        "]}\n";
    auto entry = [](const std::string& e) {
        return "{\"format\": \"drift-save\", \"version\": 1, \"entries\": [" + e + "]}";
    };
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
        FileSaveStore store(dir.path());
        const auto file = dir / kPath;
        WriteBytes(file, c.bytes);
        ASSERT_TRUE(store.Exists(kPath));
        try {
            store.LoadAll(kPath);
            ADD_FAILURE() << "loaded a damaged file";
        } catch (const SaveFormatError& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find(file.string()), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.problem), std::string::npos) << msg;
        }
        EXPECT_EQ(ReadBytes(file), c.bytes);
    }
}

TEST(FileSaveStore, UnreadableFileCountsAsPresentAndFailsToLoad) {
    TempDir dir;
    FileSaveStore store(dir.path());
    std::filesystem::create_directories(dir / kPath);  // a folder where the file should be
    EXPECT_TRUE(store.Exists(kPath));
    EXPECT_THROW(store.LoadAll(kPath), SaveFormatError);
}

}  // namespace
}  // namespace drift
