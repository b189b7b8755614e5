/*
 * Turns one ship type's stock, level and bought count into a line of text and back. Read cuts the
 * line at its commas and hands each piece to ParseInt, so text from Write comes back as the same
 * three numbers. Only the position ties a number to its meaning, so the field order in Write and
 * Read must change together.
 */
#include "fleet/ShipRecord.h"

#include <charconv>
#include <vector>

#include "platform/services/SaveStore.h"

namespace drift {

namespace {
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        // On the last piece at is npos, and substr cuts the oversized length down to the end of
        // the text. Empty text gives one empty piece.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

std::string ShipRecord::Write(const Ship& ship) {
    return std::to_string(ship.currentCount) + ", " + std::to_string(ship.shipLevel) + ", " +
           std::to_string(ship.totalPurchased);
}

std::optional<int32_t> ShipRecord::ParseInt(const std::string& field) {
    size_t b = 0, e = field.size();
    while (b < e && IsBlank(field[b])) ++b;
    while (e > b && IsBlank(field[e - 1])) --e;
    if (b < e && field[b] == '+') {  // from_chars takes '-' but not '+'
        ++b;
        // Without this check "+-5" would pass as -5.
        if (b < e && field[b] == '-') return std::nullopt;
    }
    if (b == e) return std::nullopt;
    int32_t value = 0;
    auto [end, err] = std::from_chars(field.data() + b, field.data() + e, value);
    // from_chars stops at the first character it cannot use, so "12x" and "3.5" show up as end
    // falling short; a number beyond 32 bits sets err.
    if (err != std::errc() || end != field.data() + e) return std::nullopt;
    return value;
}

std::vector<std::string> ShipRecord::Read(Ship& ship, const std::string& text, const std::string& tag) {
    std::vector<std::string> fields = Split(text, ',');
    if (fields.size() < 3)
        throw SaveFormatError(tag + ": ship record \"" + text + "\" has " + std::to_string(fields.size()) +
                              " field(s), expected 3 (stock, level, bought)");
    static const char* const kNames[] = {"stock", "level", "bought"};
    int32_t* const targets[] = {&ship.currentCount, &ship.shipLevel, &ship.totalPurchased};
    std::vector<std::string> unreadable;
    for (size_t i = 0; i < 3; ++i) {
        std::optional<int32_t> v = ParseInt(fields[i]);
        if (!v) unreadable.push_back(std::string(kNames[i]) + " \"" + fields[i] + "\" is not a whole number; read as 0");
        *targets[i] = v.value_or(0);
    }
    return unreadable;
}

}  // namespace drift
