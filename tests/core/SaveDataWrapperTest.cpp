#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/SaveDataWrapper.h"
#include "platform/engine/Scene.h"

namespace drift {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

TEST(SaveDataWrapper, ValuesOfTheAskedKindAndMissingTagsReadAsBefore) {
    Scene scene;
    SaveData data;
    data.Set("d", 2.5);
    data.Set("i", int32_t(-7));
    data.Set("b", true);
    data.Set("t", std::string("a|b"));
    SaveDataWrapper w(data);
    EXPECT_EQ(w.LoadData("d", 0.0), 2.5);
    EXPECT_EQ(w.LoadData<int32_t>("i", 0), -7);
    EXPECT_TRUE(w.LoadData("b", false));
    EXPECT_EQ(w.LoadData("t", ""), "a|b");
    EXPECT_EQ(w.LoadData("missing", 4.0), 4.0);
    EXPECT_EQ(w.LoadData<int32_t>("missing", 3), 3);
    EXPECT_TRUE(scene.log().Lines().empty());
}

// A number written as the other numeric kind (an older or newer build, a hand edit) is that number.
TEST(SaveDataWrapper, NumbersOfTheOtherNumericKindReadAsThatNumber) {
    Scene scene;
    SaveData data;
    data.Set("gold", int32_t(1234));
    data.Set("min", kIntMin);
    data.Set("level", 12.0);
    data.Set("negative", -3.0);
    data.Set("big", 2147483647.0);
    SaveDataWrapper w(data);
    EXPECT_EQ(w.LoadData("gold", 0.0), 1234.0);
    EXPECT_EQ(w.LoadData("min", 0.0), double(kIntMin));
    EXPECT_EQ(w.LoadData<int32_t>("level", 0), 12);
    EXPECT_EQ(w.LoadData<int32_t>("negative", 0), -3);
    EXPECT_EQ(w.LoadData<int32_t>("big", 0), kIntMax);
    EXPECT_TRUE(scene.log().Lines().empty()) << "nothing was lost, nothing to report";
}

// A double that is no whole 32-bit number, asked for as an int: cut towards zero, or clamped to the
// int range, or (NaN) the caller's default; each with a line naming the tag.
TEST(SaveDataWrapper, DoublesThatAreNoWholeIntAreCutClampedOrRejectedWithALogLine) {
    struct Case {
        const char* tag;
        double stored;
        int32_t read;
    };
    const Case cases[] = {
        {"half", 2.5, 2},          {"minusHalf", -2.5, -2},     {"huge", 1e10, kIntMax},
        {"tiny", -1e10, kIntMin},  {"inf", kInf, kIntMax},      {"minusInf", -kInf, kIntMin},
        {"justPast", 2147483648.0, kIntMax}, {"nan", kNaN, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Scene scene;
        SaveData data;
        data.Set(c.tag, c.stored);
        SaveDataWrapper w(data);
        EXPECT_EQ(w.LoadData<int32_t>(c.tag, 77), c.read);
        EXPECT_TRUE(scene.log().Contains(std::string("\"") + c.tag + "\""));
    }
}

// A value of another kind altogether is skipped: the caller's default, a line naming the tag, and
// no exception, so the participant still reads its other tags.
TEST(SaveDataWrapper, ValuesOfAnotherKindGiveTheDefaultAndALogLine) {
    Scene scene;
    SaveData data;
    data.Set("gold", std::string("lots"));
    data.Set("flag", 1.0);
    data.Set("list", int32_t(3));
    data.Set("count", true);
    SaveDataWrapper w(data);
    EXPECT_EQ(w.LoadData("gold", 5.0), 5.0);
    EXPECT_FALSE(w.LoadData("flag", false));
    EXPECT_EQ(w.LoadData("list", "fallback"), "fallback");
    EXPECT_EQ(w.LoadData<int32_t>("count", 9), 9);
    for (const char* tag : {"\"gold\"", "\"flag\"", "\"list\"", "\"count\""})
        EXPECT_TRUE(scene.log().Contains(tag)) << tag;
    EXPECT_TRUE(scene.log().Contains("another kind"));
}

// The seam to the save manager: every report of a load lands in the one list the wrappers share,
// by tag, in order; reading a number of the other kind that loses nothing is no damage.
TEST(SaveDataWrapper, ReportsOfOneLoadGatherInTheSharedDamageList) {
    Scene scene;
    SaveData data;
    data.Set("gold", std::string("lots"));
    data.Set("level", 2.5);
    data.Set("count", 4.0);
    data.Set("total", int32_t(9));
    SaveDamageReport damage;
    SaveDataWrapper first(data, &damage);
    SaveDataWrapper second(data, &damage);
    EXPECT_EQ(first.damageReport(), &damage);
    first.LoadData("gold", 0.0);
    first.LoadData<int32_t>("count", 0);
    first.LoadData("total", 0.0);
    second.LoadData<int32_t>("level", 0);
    second.ReportDamage("w0outposts", "Outpost record 2 stands on asteroid 9; skipped");
    ASSERT_EQ(damage.Size(), 3u);
    EXPECT_EQ(damage.Entries()[0].tag, "gold");
    EXPECT_NE(damage.Entries()[0].what.find("another kind"), std::string::npos);
    EXPECT_EQ(damage.Entries()[1].tag, "level");
    EXPECT_NE(damage.Entries()[1].what.find("read as 2"), std::string::npos);
    EXPECT_EQ(damage.Entries()[2].tag, "w0outposts");
    EXPECT_EQ(damage.Entries()[2].what, "Outpost record 2 stands on asteroid 9; skipped");
    EXPECT_EQ(scene.log().Count("Damaged save: \""), 3u);
    for (const LogLine& line : scene.log().Lines()) EXPECT_EQ(line.level, LogLevel::Warning);
}

}  // namespace
}  // namespace drift
