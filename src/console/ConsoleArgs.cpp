/*
 * Reads the words of one console command as typed values and words the error when one doesn't fit.
 * A reader fetches its word through At, which reports a missing one, then parses it, and on
 * failure calls Fail with Got's description of what was typed. Both Fail overloads end in a
 * ConsoleError that starts with the command's name. Quoting matters throughout: a quoted word is
 * text, so the number and boolean readers refuse it.
 */
#include "console/ConsoleArgs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "console/ConsoleError.h"

namespace drift {

ConsoleArgs::ConsoleArgs(std::string command, std::vector<ConsoleWord> words)
    : command_(std::move(command)), words_(std::move(words)) {}

// True only if the whole text is a number, so "5s" fails. from_chars also accepts "inf" and "nan",
// so a caller that needs a finite value must check for it.
bool ConsoleArgs::ParseNumber(std::string_view text, double& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::general);
    // Out of range (1e999) is refused rather than read as infinity: say Infinity when you mean it.
    return ec == std::errc() && ptr == end;
}

bool ConsoleArgs::ParseBool(std::string_view text, bool& out) {
    // The comma operator sets out and then returns true, which is needed because the assignment
    // alone would return false in the "false" case.
    if (text == "true") return out = true, true;
    if (text == "false") return out = false, true;
    return false;
}

void ConsoleArgs::Fail(std::string_view problem) const {
    throw ConsoleError(command_ + ": " + std::string(problem));
}

void ConsoleArgs::Fail(size_t i, std::string_view name, std::string_view problem) const {
    Fail("argument " + std::to_string(i + 1) + " (" + std::string(name) + "): " + std::string(problem));
}

// Word i must exist, so readers call At first. Quotes appear for text only: a typed 5 gives "got
// 5", a quoted one "got text "5"", which shows why it was refused.
std::string ConsoleArgs::Got(size_t i) const {
    const ConsoleWord& w = words_[i];
    if (w.quoted) return "got text \"" + w.text + "\"";
    double d;
    bool b;
    if (ParseNumber(w.text, d) || ParseBool(w.text, b)) return "got " + w.text;
    return "got text \"" + w.text + "\"";
}

const ConsoleWord& ConsoleArgs::At(size_t i, std::string_view name) const {
    if (i >= words_.size()) Fail(i, name, "missing");
    return words_[i];
}

double ConsoleArgs::Number(size_t i, std::string_view name) const {
    const ConsoleWord& w = At(i, name);
    double d;
    if (w.quoted || !ParseNumber(w.text, d)) Fail(i, name, "expected a number, " + Got(i));
    return d;
}

int32_t ConsoleArgs::Int(size_t i, std::string_view name) const {
    const ConsoleWord& w = At(i, name);
    double d;
    if (w.quoted || !ParseNumber(w.text, d)) Fail(i, name, "expected an integer, " + Got(i));
    // Whole values in other spellings pass, such as 3.0 or 1e3. Infinity equals its own trunc, so
    // it needs the isfinite test.
    if (!std::isfinite(d) || d != std::trunc(d)) Fail(i, name, "expected an integer, " + Got(i));
    // Checked before the cast, because converting an out-of-range double to int32_t is undefined.
    if (d < -2147483648.0 || d > 2147483647.0) Fail(i, name, "out of the 32-bit range, " + Got(i));
    return int32_t(d);
}

uint64_t ConsoleArgs::Unsigned(size_t i, std::string_view name) const {
    const ConsoleWord& w = At(i, name);
    uint64_t v = 0;
    const char* end = w.text.data() + w.text.size();
    // Parsed as an integer and not through ParseNumber, as a double can't hold every whole number
    // above 2^53. So 1e3, which Int accepts, is refused here.
    auto [ptr, ec] = std::from_chars(w.text.data(), end, v);
    if (w.quoted || w.text.empty() || ec != std::errc() || ptr != end)
        Fail(i, name, "expected a whole number from 0 to 18446744073709551615, " + Got(i));
    return v;
}

bool ConsoleArgs::Bool(size_t i, std::string_view name) const {
    const ConsoleWord& w = At(i, name);
    bool b;
    if (w.quoted || !ParseBool(w.text, b)) Fail(i, name, "expected true or false, " + Got(i));
    return b;
}

const std::string& ConsoleArgs::Text(size_t i, std::string_view name) const {
    return At(i, name).text;
}

int32_t ConsoleArgs::Choice(size_t i, std::string_view name, std::span<const std::string_view> names) const {
    const ConsoleWord& w = At(i, name);
    double d;
    // An unquoted number is only ever an index: with four names 3 is the last, and 4 goes straight
    // to the error. A quoted number is compared with the names instead.
    if (!w.quoted && ParseNumber(w.text, d)) {
        if (d >= 0 && d < double(names.size()) && d == std::trunc(d)) return int32_t(d);
    } else {
        auto same = [&](std::string_view n) {
            return n.size() == w.text.size() && std::equal(n.begin(), n.end(), w.text.begin(), [](char a, char b) {
                       return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
                   });
        };
        for (size_t k = 0; k < names.size(); ++k)
            if (same(names[k])) return int32_t(k);
    }
    std::string list;
    for (size_t k = 0; k < names.size(); ++k) list += (k ? ", " : "") + std::string(names[k]);
    Fail(i, name, "expected one of " + list + " (or 0 to " + std::to_string(names.size() - 1) + "), " + Got(i));
}

void ConsoleArgs::Check(size_t i, ConsoleKind kind, std::string_view name) const {
    switch (kind) {
        case ConsoleKind::Number:
            Number(i, name);
            return;
        case ConsoleKind::Int:
            Int(i, name);
            return;
        case ConsoleKind::Bool:
            Bool(i, name);
            return;
        case ConsoleKind::Text:
        // There is no list of names here to compare with, so for a Choice only the word's presence
        // is checked.
        case ConsoleKind::Choice:
            Text(i, name);
            return;
    }
}

void ConsoleArgs::ExpectCount(size_t min, size_t max, std::string_view usage) const {
    size_t n = words_.size();
    if (n >= min && n <= max) return;
    auto count = [](size_t k) { return std::to_string(k) + (k == 1 ? " argument" : " arguments"); };
    // max == 0 is tested first, or 0 and 0 would read "0 arguments". Limits 2 and 2 give "2
    // arguments", 0 and 1 "at most 1 argument", 1 and 3 "1 to 3 arguments".
    std::string wanted = max == 0     ? "no arguments"
                         : min == max ? count(min)
                         : min == 0   ? "at most " + count(max)
                                      : std::to_string(min) + " to " + count(max);
    std::string shown = usage.empty() ? "" : " (" + std::string(usage) + ")";
    Fail("expected " + wanted + shown + ", got " + std::to_string(n));
}

}  // namespace drift
