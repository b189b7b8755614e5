/*
 * Checks that a duration's text is cut, not rounded, so 179.9 s reads 02:59, that negative times
 * read 00:00, and that 25 hours wrap to 01.
 */
#include "boosts/BoostClock.h"

#include <gtest/gtest.h>

namespace drift {
namespace {

TEST(BoostClock, MinutesAndSecondsUnderAnHourHoursAndMinutesFromOneHour) {
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{90 * 60, "01:30"}, Case{4 * 60 + 5, "04:05"}, Case{179.9, "02:59"}, Case{0, "00:00"},
          Case{-12, "00:00"}, Case{3599.99, "59:59"}, Case{3600, "01:00"}, Case{25 * 3600 + 60, "01:01"}})
        EXPECT_EQ(BoostClock::FormatTime(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace drift
