/*
 * Converts date-times to and from the colon-separated save text and works out when a save was
 * written. Parse splits the text and has ParseField check each part; WrittenAt builds on Parse and
 * InUtc, turns parse errors into "no time", and shifts times not marked as UTC through the given
 * clock.
 */
#include "core/SavedTime.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/TextFields.h"

namespace drift {

namespace {

using TextFields::Split;
using TextFields::Trim;

// The whole field as a 32-bit integer with an optional sign.
int ParseField(std::string_view field, const std::string& text) {
    std::string_view digits = Trim(field);
    // std::from_chars accepts a minus sign but no plus, so a leading plus is dropped first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses "12x", where from_chars succeeds after reading 12; a number too large
    // for int is reported through ec.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("date-time \"" + text + "\": \"" + std::string(field) + "\" is not an integer");
    return value;
}

}  // namespace

std::string SavedTime::Format(DateTime t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d:%d:%d:%d:%d:%d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                  t.Second());
    return buf;
}

std::optional<DateTime> SavedTime::Parse(const std::string& text) {
    std::vector<std::string_view> fields = Split(text, ':');
    // Split keeps empty fields, so "1:2:3:4:5:" counts as six and fails in ParseField instead of
    // returning nullopt here.
    if (fields.size() != 6) return std::nullopt;
    int parts[6];
    for (size_t i = 0; i < 6; ++i) parts[i] = ParseField(fields[i], text);
    try {
        return DateTime::FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("date-time \"" + text + "\" is not a valid date and time");
    }
}

bool SavedTime::InUtc(const SaveData& data) {
    const SaveValue* zone = data.Find(kZoneTag);
    const std::string* text = zone ? std::get_if<std::string>(zone) : nullptr;
    return text && *text == kUtc;
}

std::optional<DateTime> SavedTime::WrittenAt(const SaveData& data, const IClock& localClock) {
    const SaveValue* v = data.Find(kTimeTag);
    const std::string* text = v ? std::get_if<std::string>(v) : nullptr;
    if (!text) return std::nullopt;
    std::optional<DateTime> t;
    try {
        t = Parse(*text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    if (t && !InUtc(data)) t = localClock.ToUtc(*t);
    return t;
}

}  // namespace drift
