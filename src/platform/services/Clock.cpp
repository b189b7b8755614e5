#include "platform/services/Clock.h"

#include <chrono>
#include <ctime>

namespace drift {

DateTime SystemClock::Now() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto micros = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
    DateTime whole = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                         local.tm_min, std::min(local.tm_sec, 59));
    return DateTime::FromMicros(whole.Micros() + micros);
}

}  // namespace drift
