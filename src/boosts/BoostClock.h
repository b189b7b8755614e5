#pragma once
// The countdown text of both boosts: from one hour up "HH:MM" (the hours and minutes components of the
// span; one hour reads 01:00, not 00:00), else "MM:SS"; each two digits. 90 minutes read 01:30, 4
// minutes 5 seconds read 04:05. A span below zero reads 00:00.
#include <string>

namespace drift {

class BoostClock {
public:
    static std::string FormatTime(double seconds);
};

}  // namespace drift
