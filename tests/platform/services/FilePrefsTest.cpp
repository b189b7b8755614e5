#include "platform/services/FilePrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/services/AtomicFile.h"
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
        FilePrefs prefs(file);
        EXPECT_TRUE(prefs.loadError().empty());
        prefs.SetInt("muted", 1);
        prefs.SetFloat("volume", 0.3f);
        prefs.SetFloat("odd", -std::numeric_limits<float>::infinity());
        prefs.SetString("name", "Zoë \"the\" miner\n");
        prefs.SetInt("gone", 5);
        prefs.DeleteKey("gone");
        prefs.Save();
    }
    FilePrefs again(file);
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
    FilePrefs prefs(file);
    prefs.Save();
    EXPECT_FALSE(std::filesystem::exists(file));
    prefs.SetInt("muted", 0);
    prefs.Save();
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(FilePrefs, DamagedFileStartsEmptyAndStaysUntilSomethingIsSet) {
    for (const std::string& damaged : {std::string("{\"format\": \"drift-prefs\", \"val"), std::string("[]"),
                                      std::string("{\"format\":\"drift-prefs\",\"values\":{\"a\":{\"blob\":1}}}")}) {
        SCOPED_TRACE(damaged);
        TempDir dir;
        const auto file = dir / "prefs.json";
        WriteBytes(file, damaged);
        FilePrefs prefs(file);
        EXPECT_NE(prefs.loadError().find(file.string()), std::string::npos);
        EXPECT_FALSE(prefs.HasKey("a"));
        prefs.Save();
        EXPECT_EQ(ReadBytes(file), damaged);
        prefs.SetInt("musicMuted", 1);
        prefs.Save();
        EXPECT_EQ(FilePrefs(file).GetInt("musicMuted"), 1);
    }
}

}  // namespace
}  // namespace drift
