#include "platform/services/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace drift {
namespace {

const DateTime kNoon = DateTime::FromParts(2026, 1, 1, 12, 0, 0);

struct Trusted {
    Trusted() {
        auto m = std::make_unique<ManualClock>(kNoon);
        source = m.get();
        clock = std::make_unique<TrustedClock>(std::move(m));
    }
    ManualClock* source;
    std::unique_ptr<TrustedClock> clock;
};

TEST(TrustedClock, FollowsItsSourceForwardAndGoesOnFromWhereItWasWhenTheSourceJumpsBack) {
    Trusted t;
    EXPECT_EQ(t.clock->Now(), kNoon);
    t.source->Advance(60);
    EXPECT_EQ(t.clock->Now(), kNoon.AddSeconds(60));
    t.source->Advance(-3600);  // the machine's clock set back an hour
    EXPECT_EQ(t.clock->Now(), kNoon.AddSeconds(60));
    t.source->Advance(10);  // and on at the source's pace, the hour not counted again
    EXPECT_EQ(t.clock->Now(), kNoon.AddSeconds(70));
    t.source->Advance(86400);  // set forward: taken as it is
    EXPECT_EQ(t.clock->Now(), kNoon.AddSeconds(70 + 86400));
}

TEST(TrustedClock, NeverReadsBeforeATimeItWasToldItHadShown) {
    Trusted t;
    t.clock->NeverBefore(kNoon.AddSeconds(500));  // the last save, ahead of this machine's clock
    EXPECT_EQ(t.clock->Now(), kNoon.AddSeconds(500));
    t.source->Advance(5);
    EXPECT_EQ(t.clock->Now(), kNoon.AddSeconds(505));
    t.clock->NeverBefore(kNoon);  // earlier than now: nothing changes
    EXPECT_EQ(t.clock->Now(), kNoon.AddSeconds(505));
}

TEST(SystemClock, UtcIsUnixTimeAndLocalTimeConvertsBackToIt) {
    const DateTime utc = SystemClock(ClockZone::Utc).Now();
    const SystemClock local(ClockZone::Local);
    const DateTime here = local.Now();
    const auto unix = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
    EXPECT_LT(std::abs(double(unix - utc.Micros())) / 1e6, 5.0);
    // Whatever the zone: local time read back through the zone is UTC.
    EXPECT_LT(std::abs(local.ToUtc(here).SecondsSince(utc)), 5.0);
    EXPECT_EQ(SystemClock(ClockZone::Utc).ToUtc(here), here);
}

TEST(SystemClock, LocalTimeOfAnotherZoneIsReadThroughThatZone) {
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    ::setenv("TZ", "EST5", 1);  // five hours behind UTC, no summer time
    ::tzset();
    const DateTime local = DateTime::FromParts(2026, 7, 1, 7, 0, 0);
    EXPECT_EQ(SystemClock(ClockZone::Local).ToUtc(local), DateTime::FromParts(2026, 7, 1, 12, 0, 0));
    if (old)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST(ManualClock, ItsZoneOffsetGivesUtc) {
    ManualClock local(kNoon);
    local.utcOffsetSeconds = 2 * 3600;
    EXPECT_EQ(local.ToUtc(kNoon), kNoon.AddSeconds(-7200));
}

}  // namespace
}  // namespace drift
