/*
 * Converts save-record fields between text and numbers. The parsers all go through ParseWhole,
 * which writes its result only on success, so the OrZero forms can fall back to 0. The writers
 * share Printf, while Position and ParsePosition build on the float forms and Split.
 */
#include "core/FieldText.h"

#include <charconv>
#include <cstdio>

namespace drift {

namespace {
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

template <typename T>
bool ParseWhole(std::string_view text, T& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;  // from_chars would take "+-5" as -5
    }
    if (text.empty()) return false;
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check refuses leftover text, so "12abc" fails, as does "1.5" read as an int; a
    // number out of range fails through ec.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

std::string Printf(const char* format, double v) {
    // The longest text is %.3f of the largest float, with 39 digits before the point, so 64 bytes
    // are enough.
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}
}  // namespace

std::vector<std::string> FieldText::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        // Empty parts are kept: "a,,b" gives three parts, "a," gives two, and empty text gives one
        // empty part.
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string FieldText::Double15(double v) { return Printf("%.15g", v); }
std::string FieldText::Float7(float v) { return Printf("%.7g", double(v)); }

std::string FieldText::Float3(float v) {
    std::string s = Printf("%.3f", double(v));
    // Without a point, as for infinity, nothing is cut; 2.500 becomes 2.5, and 3.000 loses its
    // point too.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A small negative such as -0.0001 prints as -0.000 and is cut to -0.
    if (s == "-0") s = "0";
    return s;
}

bool FieldText::TryParseInt(std::string_view text, int& out) { return ParseWhole(text, out); }
bool FieldText::TryParseDouble(std::string_view text, double& out) { return ParseWhole(text, out); }
bool FieldText::TryParseFloat(std::string_view text, float& out) { return ParseWhole(text, out); }

int FieldText::IntOrZero(std::string_view text) {
    int v = 0;
    return TryParseInt(text, v) ? v : 0;
}
double FieldText::DoubleOrZero(std::string_view text) {
    double v = 0;
    return TryParseDouble(text, v) ? v : 0;
}
float FieldText::FloatOrZero(std::string_view text) {
    float v = 0;
    return TryParseFloat(text, v) ? v : 0;
}

std::string FieldText::Position(Vec3 p) { return Float7(p.x) + "," + Float7(p.y) + "," + Float7(p.z); }

Vec3 FieldText::ParsePosition(std::string_view text) {
    std::vector<std::string> parts = Split(text, ',');
    Vec3 p;
    if (parts.size() > 0) p.x = FloatOrZero(parts[0]);
    if (parts.size() > 1) p.y = FloatOrZero(parts[1]);
    if (parts.size() > 2) p.z = FloatOrZero(parts[2]);
    return p;
}

}  // namespace drift
