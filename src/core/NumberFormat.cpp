#include "core/NumberFormat.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace drift {

namespace {

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";

// round(v * scale) with halves away from zero, computed on v's exact binary value.
// v must be finite, >= 1 and below 2^52; scale at most 1000, so mantissa * scale fits in 64 bits.
uint64_t RoundScaledHalfAway(double v, uint32_t scale) {
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    const int exponent = int((bits >> 52) & 0x7ff) - 1075;
    const uint64_t mantissa = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    const uint64_t product = mantissa * scale;
    if (exponent >= 0) return product << exponent;
    const int shift = -exponent;  // 1..52 for v in [1, 2^52)
    const uint64_t whole = product >> shift;
    const uint64_t rest = product - (whole << shift);
    return rest >= (uint64_t(1) << (shift - 1)) ? whole + 1 : whole;
}

// Nearest whole number, halves to the even neighbour, whatever the floating-point rounding mode.
double RoundHalfEven(double v) {
    double r = std::round(v);
    if (std::fabs(r - v) == 0.5) r = 2.0 * std::round(v / 2.0);
    return r;
}

// A whole-valued double in plain digits. Negative zero prints as "0".
std::string WholeNumberText(double whole) {
    if (std::isinf(whole)) return std::string(whole > 0 ? kInfinity : kNegativeInfinity);
    if (whole == 0) return "0";
    char buf[330];
    std::to_chars_result res;
    if (std::fabs(whole) < 9.0e18)
        res = std::to_chars(buf, buf + sizeof buf, int64_t(whole));
    else  // already an integer: shortest digits padded with zeros, no exponent
        res = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

char* WriteDigit(char* p, uint64_t d) {
    *p = char('0' + d);
    return p + 1;
}

// Beyond the suffix table: one digit, two decimals, "e", sign, at least three exponent digits.
std::string ExponentForm(double value) {
    if (std::isinf(value)) return std::string(value > 0 ? kInfinity : kNegativeInfinity);
    // Only reached from 1e135 on, so printf's exponent always has three digits; at three significant
    // digits such large doubles never sit exactly on a tie, so printf's rounding is the exact one.
    char buf[32];
    int n = std::snprintf(buf, sizeof buf, "%.2e", value);
    return std::string(buf, size_t(n));
}

}  // namespace

std::string NumberFormat::CurrencyToString(double value) {
    if (std::isnan(value)) return std::string(kNaN);
    double v = value;
    int i = 0;
    while (v >= 1000) {
        v /= 1000;
        ++i;
        if (i == kSuffixCount) return ExponentForm(value);
    }
    if (i == 0) return WholeNumberText(std::round(v));

    // "0.###": thousandths rounded half away from zero, trailing zeros dropped.
    const uint64_t thousandths = RoundScaledHalfAway(v, 1000);
    char buf[40];
    char* p = std::to_chars(buf, buf + 8, thousandths / 1000).ptr;
    const uint64_t frac = thousandths % 1000;
    if (frac != 0) {
        *p++ = '.';
        p = WriteDigit(p, frac / 100);
        if (frac % 100 != 0) p = WriteDigit(p, frac / 10 % 10);
        if (frac % 10 != 0) p = WriteDigit(p, frac % 10);
    }
    // Keep three significant digits by cutting, not rounding: "1.234" -> "1.23", "123.4" -> "123".
    size_t len = size_t(p - buf);
    if (frac != 0 && len > 4) {
        len = 4;
        if (buf[len - 1] == '.') --len;
    }
    std::string out(buf, len);
    out.append(suffix[size_t(i)]);
    return out;
}

std::string NumberFormat::GetScientificFormat(double value) {
    if (std::isnan(value)) return std::string(kNaN);
    if (value < 1000) return WholeNumberText(RoundHalfEven(value));

    char buf[40];
    if (value < 10000) {
        // "{0:0,0}": whole, halves away from zero, thousands grouped (9999.5 gives "10,000").
        const int64_t n = int64_t(std::round(value));
        char* p = std::to_chars(buf, buf + 8, n / 1000).ptr;
        *p++ = ',';
        const int64_t rest = n % 1000;
        p = WriteDigit(p, uint64_t(rest / 100));
        p = WriteDigit(p, uint64_t(rest / 10 % 10));
        p = WriteDigit(p, uint64_t(rest % 10));
        return std::string(buf, p);
    }

    double v = value;
    int n = 0;
    while (v >= 10 && n < 501) {
        v /= 10;
        ++n;
    }
    if (std::isinf(v)) return std::string(kInfinity) + "e" + std::to_string(n);
    // "0.00": hundredths rounded half away from zero (1.125 gives 1.13).
    const uint64_t hundredths = RoundScaledHalfAway(v, 100);
    char* p = std::to_chars(buf, buf + 8, hundredths / 100).ptr;
    *p++ = '.';
    p = WriteDigit(p, hundredths % 100 / 10);
    p = WriteDigit(p, hundredths % 10);
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof buf, n).ptr;
    return std::string(buf, p);
}

}  // namespace drift
