/*
 * Feeds the schedule seconds of play by hand, with no clock, and checks how the interval is
 * limited and when saves come due after successes and failures.
 */
#include "core/AutosaveSchedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace drift {
namespace {

TEST(AutosaveSchedule, IntervalIsClampedToTenSecondsToFiveMinutes) {
    struct Case {
        double asked, used;
    };
    // Infinity is clamped to 300 like a large number, but NaN, which no comparison can place,
    // gives 30.
    for (Case c : {Case{30, 30}, Case{10, 10}, Case{300, 300}, Case{9.99, 10}, Case{0, 10}, Case{-5, 10},
                   Case{301, 300}, Case{1e300, 300}, Case{std::numeric_limits<double>::infinity(), 300},
                   Case{std::nan(""), 30}}) {
        SCOPED_TRACE(c.asked);
        AutosaveSchedule s;
        s.SetInterval(c.asked);
        EXPECT_EQ(s.interval(), c.used);
    }
}

// Seconds of play at which saves come due, saving as told.
std::vector<double> DueTimes(AutosaveSchedule& s, const std::vector<bool>& outcomes) {
    std::vector<double> due;
    double t = 0;
    for (bool ok : outcomes) {
        while (!s.Tick(0.5)) t += 0.5;
        // The tick that returns true ends the while, so its half second is added here. Steps of
        // 0.5 add up exactly in a double, so the times can be compared for equality.
        t += 0.5;
        due.push_back(t);
        s.Saved(ok);
    }
    return due;
}

TEST(AutosaveSchedule, FailedSavesAreRetriedSoonerAndBackOffToTheInterval) {
    AutosaveSchedule s;
    s.SetInterval(60);
    // fail, fail, fail, fail, then succeed twice: 60, +10, +20, +40, +60 (capped), +60.
    EXPECT_EQ(DueTimes(s, {false, false, false, false, true, true}),
              (std::vector<double>{60, 70, 90, 130, 190, 250}));
}

TEST(AutosaveSchedule, ASaveAtPauseRestartsTheInterval) {
    AutosaveSchedule s;
    EXPECT_FALSE(s.Tick(25));
    // Without the restart the next 25 would make 50, past the 30 second interval; with it, 25 + 5
    // falls due.
    s.Saved(true);  // the pause saved
    EXPECT_FALSE(s.Tick(25));
    EXPECT_TRUE(s.Tick(5));
}

}  // namespace
}  // namespace drift
