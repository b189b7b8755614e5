/*
 * Checks preferences kept in a JSON file: values survive a reopen with their kinds, Save writes
 * only after a change, and neither damage nor a failed write loses the old bytes. Setters change
 * the values in memory and Save puts them on disk, so the tests open the file with a second
 * FilePrefs to see what was really written. FaultyFileOps takes the place of the file operations
 * to bring about a full disk or a read-only folder.
 */
#include "platform/services/FilePrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/GameIdentity.h"
#include "platform/services/AtomicFile.h"
#include "support/FaultyFileOps.h"
#include "support/TempDir.h"

namespace drift {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(FilePrefs, ValuesSurviveAReopenWithTheirKinds) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    {
        // This object is gone before the file is opened again, so the values read below can only
        // come from the disk.
        FilePrefs prefs(file, GameIdentity::PrefsFormat());
        EXPECT_TRUE(prefs.loadError().empty());
        prefs.SetInt("muted", 1);
        prefs.SetFloat("volume", 0.3f);
        // JSON has no number for infinity, so floats need a stored form that can carry it.
        prefs.SetFloat("odd", -std::numeric_limits<float>::infinity());
        prefs.SetString("name", "Zoë \"the\" miner\n");
        prefs.SetInt("gone", 5);
        prefs.DeleteKey("gone");
        prefs.Save();
    }
    FilePrefs again(file, GameIdentity::PrefsFormat());
    EXPECT_TRUE(again.loadError().empty());
    EXPECT_EQ(again.GetInt("muted"), 1);
    EXPECT_EQ(again.GetFloat("volume"), 0.3f);
    EXPECT_EQ(again.GetFloat("odd"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(again.GetString("name"), "Zoë \"the\" miner\n");
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(again.GetInt("volume", 7), 7);  // another kind gives the default
    EXPECT_TRUE(AtomicFile::Temporaries(file).empty());
}

TEST(FilePrefs, SaveWritesOnlyWhenSomethingChanged) {
    TempDir dir;
    const auto file = dir / "sub/prefs.json";
    FilePrefs prefs(file, GameIdentity::PrefsFormat());
    prefs.Save();
    EXPECT_FALSE(std::filesystem::exists(file));
    // Zero counts as a change too, because the key was not there before. The missing folder sub is
    // made along with the file.
    prefs.SetInt("muted", 0);
    prefs.Save();
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(FilePrefs, DamagedFileStartsEmptyAndStaysUntilSomethingIsSet) {
    // One text is cut off inside a key, one is valid JSON of the wrong shape, and one holds a
    // value of an unknown kind.
    for (const std::string& damaged : {std::string("{\"format\": \"drift-prefs\", \"val"), std::string("[]"),
                                      std::string("{\"format\":\"drift-prefs\",\"values\":{\"a\":{\"blob\":1}}}")}) {
        SCOPED_TRACE(damaged);
        TempDir dir;
        const auto file = dir / "prefs.json";
        WriteBytes(file, damaged);
        FilePrefs prefs(file, GameIdentity::PrefsFormat());
        EXPECT_NE(prefs.loadError().find(file.string()), std::string::npos);
        EXPECT_FALSE(prefs.HasKey("a"));
        // Nothing was set since the load, so this Save must not put an empty set of preferences
        // over the damaged bytes.
        prefs.Save();
        EXPECT_EQ(ReadBytes(file), damaged);
        prefs.SetInt("musicMuted", 1);
        prefs.Save();
        EXPECT_EQ(FilePrefs(file, GameIdentity::PrefsFormat()).GetInt("musicMuted"), 1);
        // The file that could not be read went aside, not under.
        int aside = 0;
        // The end of the name varies, so the folder is searched by prefix; rfind with position 0
        // matches only at the start of a name.
        for (auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind("prefs.json.unreadable-", 0) == 0) {
                ++aside;
                EXPECT_EQ(ReadBytes(e.path()), damaged);
            }
        EXPECT_EQ(aside, 1);
    }
}

TEST(FilePrefs, FullDiskOrReadOnlyFolderKeepsTheOldFile) {
    for (bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full disk");
        TempDir dir;
        const auto file = dir / "prefs.json";
        auto ops = std::make_shared<test::FaultyFileOps>();
        FilePrefs prefs(file, GameIdentity::PrefsFormat(), ops);
        prefs.SetInt("muted", 1);
        prefs.Save();
        const std::string before = ReadBytes(file);
        ops->readOnly = readOnly;
        // Here -1 means no limit, and 5 bytes are fewer than the file needs, so the write breaks
        // off partway.
        ops->bytesLeft = readOnly ? -1 : 5;
        prefs.SetInt("muted", 0);
        EXPECT_THROW(prefs.Save(), std::system_error);
        EXPECT_EQ(ReadBytes(file), before);
        EXPECT_TRUE(AtomicFile::Temporaries(file).empty());
        ops->readOnly = false;
        ops->bytesLeft = -1;
        prefs.Save();  // still to be written, and written once there is room
        EXPECT_EQ(FilePrefs(file, GameIdentity::PrefsFormat()).GetInt("muted", 7), 0);
    }
}

TEST(FilePrefs, TextFormRoundTripsAndNamesWhatIsWrong) {
    FilePrefs::Values values = {{"a", 1}, {"b", 2.5f}, {"c", std::string("x")}};
    EXPECT_EQ(FilePrefs::Parse(FilePrefs::Encode(values, GameIdentity::PrefsFormat()), GameIdentity::PrefsFormat()), values);
    // In turn: empty text, no values object, another format's name, and an int given as text. Each
    // must throw instead of giving back part of the values.
    for (const char* bad : {"", "{\"format\":\"drift-prefs\"}", "{\"format\":\"x\",\"values\":{}}",
                            "{\"format\":\"drift-prefs\",\"values\":{\"a\":{\"int\":\"1\"}}}"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(FilePrefs::Parse(bad, GameIdentity::PrefsFormat()), std::invalid_argument);
    }
}

}  // namespace
}  // namespace drift
