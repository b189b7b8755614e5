/*
 * Checks the two ways an amount is turned into text: a suffix form such as 12.3k and a scientific
 * form such as 1.23e4. Tables fix the rounding and the points where one layout gives way to
 * another. Then both formatters are compared, over many large values, with slow reference versions
 * that divide step by step and round from exact decimal digits. The last test checks that the
 * active scene's flag picks the form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/CurrencyController.h"
#include "core/CurrencyControllerStatics.h"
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
    // From 1000 up, the value is divided by 1000 until it is below 1000, rounded to three
    // decimals, stripped of trailing zeros and cut to four characters. So 12345 becomes 12.345 and
    // then "12.3", while 123456 becomes "123." and loses its dot. The suffix is settled before
    // rounding, which is why 999999.6 prints as 1000k and not 1m.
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
    // The largest double below one half. Adding 0.5 and taking the floor would give 1, because
    // that sum itself rounds up to 1.
    EXPECT_EQ(CurrencyController::CurrencyToString(0.49999999999999994), "0");
    // The double nearest 10^45 lies just below it.
    EXPECT_EQ(CurrencyController::CurrencyToString(1e45), "1000J");
}

TEST(CurrencyToString, BeyondTheTableUsesExponentForm) {
    // 1e135 would need 45 divisions by 1000, one more than the last suffix index of 44. This form
    // writes a plus sign in the exponent, unlike GetScientificFormat.
    const Case cases[] = {
        {1e135, "1.00e+135"},
        {1.2345e140, "1.23e+140"},
        {1.7976931348623157e308, "1.80e+308"},
        {kInf, "Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(CurrencyController::CurrencyToString(c.value), c.text) << c.value;
}

TEST(CurrencyToString, NegativesAndNaNPrintAsWholeNumbersWithoutSuffix) {
    // Negative amounts get no suffix however large they are, and halves go away from zero, so -2.5
    // gives -3.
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

// The index is the number of divisions by 1000. Z at 30 follows from 26 letters starting at 5, and
// fourteen double letters from 31 end at 44. An inserted or missing entry would shift the suffix
// of every larger amount.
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
    // Halves go to the even neighbour here, so 2.5 gives 2 where CurrencyToString gives 3. The
    // layout is chosen before rounding: 999.5 becomes "1000" without the comma that an exact 1000
    // gets.
    const Case cases[] = {
        {0, "0"},      {0.5, "0"},     {1.5, "2"},      {2.5, "2"},     {3.5, "4"},
        {-2.5, "-2"},  {-0.4, "0"},    {999.4, "999"},  {998.5, "998"}, {999.5, "1000"},
        {-1500, "-1500"}, {-1e20, "-100000000000000000000"}, {kNaN, "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(CurrencyController::GetScientificFormat(c.value), c.text) << c.value;
}

TEST(GetScientificFormat, ThousandsAreGroupedAndRoundedHalfAway) {
    // 1234.5 tells the two roundings apart, since half to even would give 1,234. 9999.5 stays in
    // the grouped layout although it rounds to ten thousand.
    const Case cases[] = {
        {1000, "1,000"}, {1234.4, "1,234"}, {1234.5, "1,235"}, {1005, "1,005"}, {9999.5, "10,000"},
    };
    for (const Case& c : cases) EXPECT_EQ(CurrencyController::GetScientificFormat(c.value), c.text) << c.value;
}

TEST(GetScientificFormat, FromTenThousandPrintsMantissaAndPowerOfTen) {
    // 99999 has the mantissa 9.9999, which rounds to 10.00 and is printed like that, with the
    // exponent left at 4. 11250 gives exactly 1.125, where rounding to even would print 1.12.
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

// Straightforward forms to check the fast path against: the plain division loop, then the quotient's
// exact decimal expansion (printf prints every digit of a double) rounded half up by hand.
uint64_t ExactScaledHalfUp(double v, int decimals) {
    char buf[400];
    // Callers pass values from 1 up to 1000. Such a double has at most 52 binary places and so at
    // most 52 decimals, which means that 70 digits show it exactly, with no rounding by printf.
    std::snprintf(buf, sizeof buf, "%.70f", v);
    const char* dot = std::strchr(buf, '.');
    // Parsing stops at the dot, and the loop appends the wanted decimals: 12.3456 with three
    // decimals gives 12345, and the next digit, 6, raises it to 12346. That one digit decides
    // correctly because the expansion is exact.
    uint64_t n = std::strtoull(buf, nullptr, 10);
    for (int d = 0; d < decimals; ++d) n = n * 10 + uint64_t(dot[1 + d] - '0');
    return dot[1 + decimals] >= '5' ? n + 1 : n;
}

std::string LoopSuffixForm(double value) {
    double v = value;
    int i = 0;
    while (v >= 1000) {
        v /= 1000;
        // Index 45 is past the end of the table. The text is made from the untouched value, since
        // v has been divided down by now.
        if (++i == 45) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2e", value);
            return buf;
        }
    }
    // The quotient in thousandths: 1.005 becomes 1005, split below into 1 and ".005". Zeros are
    // stripped before the cut, so "1.005" ends as "1.00" and keeps them.
    const uint64_t q = ExactScaledHalfUp(v, 3);
    std::string text = std::to_string(q / 1000);
    if (q % 1000) {
        char frac[8];
        std::snprintf(frac, sizeof frac, ".%03d", int(q % 1000));
        text += frac;
        while (text.back() == '0') text.pop_back();
        if (text.size() > 4) text.resize(4);
        // A three-digit whole part leaves the dot as the fourth character, as in "123.".
        if (text.back() == '.') text.pop_back();
    }
    return text + std::string(CurrencyController::suffix[size_t(i)]);
}

std::string LoopScientificForm(double value) {
    double v = value;
    int n = 0;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    // A mantissa just under 10 can round to 1000 hundredths, which prints as 10.00 with n
    // unchanged, matching the table above.
    const uint64_t q = ExactScaledHalfUp(v, 2);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%d.%02de%d", int(q / 100), int(q % 100), n);
    return buf;
}

// For positive finite doubles, neighbouring bit patterns are neighbouring values, so adding 1 to
// the bits gives the next larger double, even across a power of two. memcpy reads the bits without
// breaking the aliasing rules.
double UlpsAway(double v, int64_t ulps) {
    int64_t bits;
    std::memcpy(&bits, &v, sizeof v);
    bits += ulps;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

TEST(NumberFormat, LargeAmountsAgreeWithThePlainDivisionLoop) {
    // Powers of ten and exact rounding steps, and their neighbours, are where a shortcut would slip.
    std::vector<double> values;
    // A fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 rng(2024);
    for (int k = 4; k <= 308; ++k)
        for (int d = -2; d <= 2; ++d) values.push_back(UlpsAway(std::pow(10.0, k), d));
    for (int n = 0; n < 4000; ++n) {
        // Groups run from 2 to 45, so the largest ones go past the suffix table and exercise the
        // exponent form too.
        const int group = 2 + int(rng() % 44);
        const double step = (double(100 + rng() % 999900) + 0.5) / 1000;  // ties of "0.###"
        const int power = 4 + int(rng() % 300);
        const double mantissa = (double(100 + rng() % 900) + 0.5) / 100;  // ties of "0.00"
        for (int d = -2; d <= 2; ++d) {
            values.push_back(UlpsAway(step * std::pow(1000.0, group), d));
            values.push_back(UlpsAway(mantissa * std::pow(10.0, power), d));
        }
    }
    for (double v : values) {
        // Below ten thousand the scientific form switches to whole numbers, which
        // LoopScientificForm doesn't imitate. This drops the values just under 10^4.
        if (!std::isfinite(v) || v < 10000) continue;
        ASSERT_EQ(CurrencyController::CurrencyToString(v), LoopSuffixForm(v)) << v;
        ASSERT_EQ(CurrencyController::GetScientificFormat(v), LoopScientificForm(v)) << v;
    }
}

TEST(FormatToString, FollowsTheScenesScientificFlag) {
    Scene scene;
    EXPECT_EQ(CurrencyController::FormatToString(12345), "12.3k");
    scene.Statics<CurrencyControllerStatics>().useScientific = true;
    EXPECT_EQ(CurrencyController::FormatToString(12345), "1.23e4");
    {
        // Creating a scene makes it the active one, and the static formatter reads the flag from
        // there.
        Scene other;  // a fresh scene has its own flag, off
        EXPECT_EQ(CurrencyController::FormatToString(12345), "12.3k");
    }
}

}  // namespace
}  // namespace drift
