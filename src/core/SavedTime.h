#pragma once
// The saved date-time text form (year:month:day:hour:minute:second, no leading zeros) and the save
// frame's time tags: "timeLeft", the trusted clock's time of the save, and "timeZone", "UTC" in
// saves of builds whose trusted clock is UTC. Older builds saved local time and wrote no zone, and
// as they drop tags they do not know, a save they rewrite is read as local time again.
#include <optional>
#include <string>

#include "platform/services/Clock.h"
#include "platform/services/DateTime.h"
#include "platform/services/SaveStore.h"

namespace drift {

class SavedTime {
public:
    static constexpr const char* kTimeTag = "timeLeft";
    static constexpr const char* kZoneTag = "timeZone";
    static constexpr const char* kUtc = "UTC";

    static std::string Format(DateTime t);
    // nullopt when the text has no six fields; throws std::invalid_argument when a field is no
    // integer or the fields are no valid date-time.
    static std::optional<DateTime> Parse(const std::string& text);
    // Whether the save's times are UTC (it names the zone) rather than an older build's local time.
    static bool InUtc(const SaveData& data);
    // When the save was written, in UTC (a local time read off localClock's zone); nullopt when it
    // holds no readable time. Never throws.
    static std::optional<DateTime> WrittenAt(const SaveData& data, const IClock& localClock);
};

}  // namespace drift
