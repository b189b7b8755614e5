#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/CurrencyController.h"
#include "field/GameManagerStatics.h"
#include "platform/engine/Scene.h"

namespace drift {
namespace {

struct Case {
    double value;
    const char* text;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(CurrencyToString, PrintsThreeSignificantDigitsAndASuffix) {
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999.4, "999"},
        {999.5, "1000"},  // whole numbers round half away from zero
        {0.5, "1"},
        {1.5, "2"},
        {2.5, "3"},
        {10.5, "11"},
        {1000, "1k"},
        {1500, "1.5k"},
        {1050, "1.05k"},
        {1005, "1.00k"},  // the cut keeps "1.00": only a bare trailing "." is removed
        {1234, "1.23k"},
        {1.2345e3, "1.23k"},
        {1.2349e3, "1.23k"},  // cut after rounding to three decimals, not rounded up
        {1.9989e3, "1.99k"},
        {1.9996e3, "2k"},  // three-decimal rounding carries before the cut
        {12345, "12.3k"},
        {12.349e3, "12.3k"},
        {123456, "123k"},
        {123.49e3, "123k"},
        {999999.6, "1000k"},
        {1e6, "1m"},
        {1e9, "1b"},
        {1e12, "1t"},
        {1e15, "1A"},
        {4.56e16, "45.6A"},
        {1.5e45, "1.5K"},  // capital K, M, B, T are entries of their own
        {1e48, "1L"},
        {1e90, "1Z"},
        {1e93, "1AA"},
        {2.5e93, "2.5AA"},
        {7.89e95, "789AA"},
        {1e132, "1NN"},
        {9.99e134, "999NN"},
    };
    for (const Case& c : cases) EXPECT_EQ(CurrencyController::CurrencyToString(c.value), c.text) << c.value;
}

TEST(CurrencyToString, RoundsTheExactBinaryValueNotItsShortDecimal) {
    // 2999.5 / 1000 is 2.99949999999999983..., so the third decimal stays 9 and the cut shows 2.99;
    // 1999.5 / 1000 is 1.99950000000000005... and carries to 2.
    EXPECT_EQ(CurrencyController::CurrencyToString(2999.5), "2.99k");
    EXPECT_EQ(CurrencyController::CurrencyToString(1999.5), "2k");
    EXPECT_EQ(CurrencyController::CurrencyToString(0.49999999999999994), "0");
    // The double nearest 10^45 lies just below it.
    EXPECT_EQ(CurrencyController::CurrencyToString(1e45), "1000J");
}

TEST(CurrencyToString, BeyondTheTableUsesExponentForm) {
    const Case cases[] = {
        {1e135, "1.00e+135"},
        {1.2345e140, "1.23e+140"},
        {1.7976931348623157e308, "1.80e+308"},
        {kInf, "Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(CurrencyController::CurrencyToString(c.value), c.text) << c.value;
}

TEST(CurrencyToString, NegativesAndNaNPrintAsWholeNumbersWithoutSuffix) {
    const Case cases[] = {
        {-5000, "-5000"},
        {-1234567.8, "-1234568"},
        {-0.5, "-1"},
        {-2.5, "-3"},
        {-0.4, "0"},  // no "-0"
        {-1e20, "-100000000000000000000"},
        {-kInf, "-Infinity"},
        {kNaN, "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(CurrencyController::CurrencyToString(c.value), c.text) << c.value;
}

TEST(CurrencyToString, PerSecondFormIsTheSameText) {
    for (double v : {0.0, 999.5, 12345.0, 2.5e93, 1e135, -5000.0})
        EXPECT_EQ(CurrencyController::PerSecCurrencyToString(v), CurrencyController::CurrencyToString(v));
}

TEST(CurrencyToString, SuffixTableHasFortyFiveEntriesInOrder) {
    const auto& s = CurrencyController::suffix;
    ASSERT_EQ(s.size(), 45u);
    EXPECT_EQ(s[0], "");
    EXPECT_EQ(s[4], "t");
    EXPECT_EQ(s[5], "A");
    EXPECT_EQ(s[30], "Z");
    EXPECT_EQ(s[31], "AA");
    EXPECT_EQ(s[44], "NN");
}

TEST(GetScientificFormat, BelowOneThousandRoundsHalvesToEven) {
    const Case cases[] = {
        {0, "0"},      {0.5, "0"},     {1.5, "2"},      {2.5, "2"},     {3.5, "4"},
        {-2.5, "-2"},  {-0.4, "0"},    {999.4, "999"},  {998.5, "998"}, {999.5, "1000"},
        {-1500, "-1500"}, {-1e20, "-100000000000000000000"}, {kNaN, "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(CurrencyController::GetScientificFormat(c.value), c.text) << c.value;
}

TEST(GetScientificFormat, ThousandsAreGroupedAndRoundedHalfAway) {
    const Case cases[] = {
        {1000, "1,000"}, {1234.4, "1,234"}, {1234.5, "1,235"}, {1005, "1,005"}, {9999.5, "10,000"},
    };
    for (const Case& c : cases) EXPECT_EQ(CurrencyController::GetScientificFormat(c.value), c.text) << c.value;
}

TEST(GetScientificFormat, FromTenThousandPrintsMantissaAndPowerOfTen) {
    const Case cases[] = {
        {10000, "1.00e4"},
        {12345, "1.23e4"},
        {11250, "1.13e4"},  // exact tie at two decimals goes away from zero
        {99999, "10.00e4"},
        {123456789, "1.23e8"},
        {1e20, "1.00e20"},
        {1e300, "1.00e300"},
        {1.7976931348623157e308, "1.80e308"},
    };
    for (const Case& c : cases) EXPECT_EQ(CurrencyController::GetScientificFormat(c.value), c.text) << c.value;
}

TEST(FormatToString, FollowsTheScenesScientificFlag) {
    Scene scene;
    EXPECT_EQ(CurrencyController::FormatToString(12345), "12.3k");
    scene.Statics<GameManagerStatics>().useScientific = true;
    EXPECT_EQ(CurrencyController::FormatToString(12345), "1.23e4");
    {
        Scene other;  // a fresh scene has its own flag, off
        EXPECT_EQ(CurrencyController::FormatToString(12345), "12.3k");
    }
}

}  // namespace
}  // namespace drift
