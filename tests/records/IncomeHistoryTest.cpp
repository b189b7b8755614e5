/*
 * Drives the record of gold per second by raising second ticks by hand: every sixtieth tick after
 * a load stores the current rate, and the partial minute is kept as a count. The samples and that
 * count then travel through Save and Load, whole or damaged. Until LoadDefault or Load has run,
 * ticks are not counted and Save writes nothing, so most tests begin with one of the two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/FieldIncomeStatics.h"
#include "core/GameTick.h"
#include "core/SaveDictionary.h"
#include "platform/engine/Scene.h"
#include "records/IncomeHistory.h"

namespace drift {
namespace {

struct HistoryFixture {
    Scene scene;
    IncomeHistory* history = nullptr;
    double gps = 0;
    HistoryFixture() {
        scene.Build([&] { history = scene.CreateObject("Managers")->AddComponent<IncomeHistory>(); });
        // The history reads the rate through this function, so a test changes the income by
        // assigning gps. It captures the fixture's address, so the fixture has to stay where it
        // was built.
        scene.Statics<FieldIncomeStatics>().totalGoldPerSecond = [this] { return gps; };
    }
    // Raises the game's second event directly: n seconds of play pass without stepping a frame.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) GameTick::Of(scene).OnSecondUpdate.Raise();
    }
    // Save writes into one container and Load reads from another, so the entries are copied
    // across. The result is empty if nothing was saved.
    SaveData Saved() {
        SaveDictionary dict;
        history->Save(dict);
        SaveData data;
        for (const auto& [tag, value] : dict.Entries()) data.Set(tag, value);
        return data;
    }
};

TEST(IncomeHistory, SamplesOnceAMinuteOfPlayAfterTheLoad) {
    HistoryFixture f;
    f.gps = 5;
    f.Seconds(120);  // before the save loaded: nothing counts
    EXPECT_TRUE(f.history->Samples().empty());
    f.history->LoadDefault();
    f.Seconds(59);
    EXPECT_TRUE(f.history->Samples().empty());
    EXPECT_EQ(f.history->SecondsCounted(), 59);
    f.Seconds(1);
    ASSERT_EQ(f.history->Samples().size(), 1u);
    EXPECT_EQ(f.history->Samples().back(), 5);
    f.gps = 7.25;
    f.Seconds(60);
    f.gps = 9;
    // One tick short of the third sample: the rate of 9 leaves no trace in the list, only 59
    // counted seconds.
    f.Seconds(59);
    EXPECT_EQ(f.history->Samples(), (std::deque<double>{5, 7.25}));
    EXPECT_EQ(f.history->SecondsCounted(), 59);
}

TEST(IncomeHistory, KeepsTheLastDayOfSamples) {
    HistoryFixture f;
    f.history->LoadDefault();
    // Each value is its own index, which shows what was dropped: ten samples too many push out 0
    // to 9, so the front becomes 10.
    for (size_t i = 0; i < IncomeHistory::kCapacity + 10; ++i) f.history->AddSample(double(i));
    ASSERT_EQ(f.history->Samples().size(), IncomeHistory::kCapacity);
    EXPECT_EQ(f.history->Samples().front(), 10);
    EXPECT_EQ(f.history->Samples().back(), double(IncomeHistory::kCapacity + 9));
    // A rate that is not a number is drawn as nothing earned.
    f.history->AddSample(std::numeric_limits<double>::quiet_NaN());
    f.history->AddSample(-3);
    EXPECT_EQ(f.history->Samples().back(), 0);
    // The NaN went in before the -3, so it sits one place from the end. Both were stored as 0
    // rather than skipped.
    EXPECT_EQ(f.history->Samples()[IncomeHistory::kCapacity - 2], 0);
}

TEST(IncomeHistory, SavesEverySampleExactlyAndTheSecondsTowardsTheNext) {
    HistoryFixture f;
    f.history->LoadDefault();
    // The values try the text form at its limits: a third needs sixteen digits to come back as the
    // same double, and the comparison after loading is exact.
    for (double v : {0.0, 0.1, 1.0 / 3, 1.5e20, 123456789.125}) f.history->AddSample(v);
    f.Seconds(17);
    const SaveData data = f.Saved();
    EXPECT_EQ(data.GetText(IncomeHistory::kSamplesTag), "0,0.1,0.3333333333333333,1.5e+20,123456789.125");

    HistoryFixture g;
    g.history->Load(SaveDataWrapper(data));
    EXPECT_EQ(g.history->Samples(), f.history->Samples());
    EXPECT_EQ(g.history->SecondsCounted(), 17);
    // 17 saved seconds and 43 new ones make 60, which adds a sixth sample to the five loaded.
    g.Seconds(43);
    EXPECT_EQ(g.history->Samples().size(), 6u);  // the minute spanned the two sessions
}

TEST(IncomeHistory, AnOlderSaveWithoutAHistoryStartsEmpty) {
    HistoryFixture f;
    SaveData old;
    // The save holds other data but neither history tag. A missing tag counts as an older save,
    // not as damage, so nothing is reported.
    old.Set("gold", 50.0);
    SaveDamageReport damage;
    f.history->Load(SaveDataWrapper(old, &damage));
    EXPECT_TRUE(f.history->Samples().empty());
    EXPECT_EQ(f.history->SecondsCounted(), 0);
    EXPECT_TRUE(damage.Empty());
    EXPECT_FALSE(f.scene.log().Contains("Damaged save"));
}

TEST(IncomeHistory, NeverLoadedWritesNothing) {
    HistoryFixture f;
    // With a sample added first, the empty save shows that the missing load is what blocks
    // writing.
    f.history->AddSample(4);
    EXPECT_EQ(f.Saved().Size(), 0u);
}

// One bad entry discards the whole list, including the good samples before it. The log names the
// entry by its position counted from 0, so "lots" in "1,2,lots,4" is sample 2.
TEST(IncomeHistory, ADamagedHistoryIsReportedAndStartsEmpty) {
    struct Case {
        const char* name;
        SaveValue samples;
        const char* logged;
    };
    const Case cases[] = {
        {"text in the list", std::string("1,2,lots,4"), "sample 2 \"lots\""},
        {"an empty sample", std::string("1,,4"), "sample 1 \"\""},
        {"a negative rate", std::string("1,-2"), "sample 1 \"-2\""},
        {"not finite", std::string("inf"), "sample 0 \"inf\""},
        {"trailing comma", std::string("3,"), "sample 1 \"\""},
        {"a number, not a list", 12.0, "gpsHistory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryFixture f;
        SaveData data;
        data.Set(IncomeHistory::kSamplesTag, c.samples);
        // The seconds have a tag of their own, so they survive a damaged list.
        data.Set(IncomeHistory::kSecondsTag, int32_t(30));
        SaveDamageReport damage;
        f.history->Load(SaveDataWrapper(data, &damage));
        EXPECT_TRUE(f.history->Samples().empty());
        EXPECT_EQ(f.history->SecondsCounted(), 30);
        EXPECT_FALSE(damage.Empty());
        EXPECT_TRUE(f.scene.log().Contains(c.logged));
    }
}

TEST(IncomeHistory, LoadsOnlyWhatTheGameCanHold) {
    std::deque<double> many;
    for (size_t i = 0; i < IncomeHistory::kCapacity + 5; ++i) many.push_back(double(i));
    SaveData data;
    data.Set(IncomeHistory::kSamplesTag, IncomeHistory::FormatSamples(many));
    // 75 cannot be a part of a minute, so it is replaced by 0, not reduced to 15. The overlong
    // list loses its oldest five samples, and the two problems are reported separately.
    data.Set(IncomeHistory::kSecondsTag, int32_t(75));
    HistoryFixture f;
    SaveDamageReport damage;
    f.history->Load(SaveDataWrapper(data, &damage));
    ASSERT_EQ(f.history->Samples().size(), IncomeHistory::kCapacity);
    EXPECT_EQ(f.history->Samples().front(), 5);
    EXPECT_EQ(f.history->SecondsCounted(), 0);
    EXPECT_EQ(damage.Size(), 2u);
}

}  // namespace
}  // namespace drift
