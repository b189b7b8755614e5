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

constexpr int kMaxDecimalExponent = 308;
constexpr int kScientificMaxDivisions = 501;

// round(v * scale) with halves away from zero, computed on v's exact binary value.
// v must be finite, at least 2^-9 and below 2^52; scale at most 1000, so mantissa * scale fits.
uint64_t RoundScaledHalfAway(double v, uint32_t scale) {
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    const int exponent = int((bits >> 52) & 0x7ff) - 1075;
    const uint64_t mantissa = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    const uint64_t product = mantissa * scale;
    if (exponent >= 0) return product << exponent;
    const int shift = -exponent;  // 1..61 in the allowed range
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
    // Only reached from 1e135 on, so the exponent always has three digits; at three significant
    // digits such large doubles never sit exactly on a tie, so nearest rounding is the exact one.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 2);
    return std::string(buf, res.ptr);
}

// Powers of ten as correctly rounded doubles, 10^0 .. 10^308.
const std::array<double, kMaxDecimalExponent + 1>& PowersOfTen() {
    static const auto table = [] {
        std::array<double, kMaxDecimalExponent + 1> t{};
        for (int k = 0; k <= kMaxDecimalExponent; ++k) {
            char text[8];
            auto end = std::to_chars(text, text + 3, 1).ptr;
            *end++ = 'e';
            end = std::to_chars(end, text + sizeof text, k).ptr;
            std::from_chars(text, end, t[size_t(k)]);
        }
        return t;
    }();
    return table;
}

// The outcome of dividing a value by a base (1000 or 10) again and again while it stays >= base:
// how many divisions ran and the final quotient rounded half away to 1/scale. The game has always
// printed with that loop, so its exact result is what counts; up to 308 serial divisions are slow,
// though, so FastReduce divides once by the matching power and accepts the answer only when the
// rounding error of the loop (at most one half ulp per division) cannot change it.
struct Reduced {
    int divisions = 0;
    uint64_t scaled = 0;
};

// Exponent of ten per division and the fewest divisions worth the shortcut.
constexpr int kShortcutFrom = 5;

bool FastReduce(double value, int digitsPerDivision, int maxDivisions, uint32_t scale, Reduced& out) {
    const auto& pow10 = PowersOfTen();
    const double base = pow10[size_t(digitsPerDivision)];
    // floor(log10(value)) from the binary exponent, corrected against the table.
    const int binaryExponent = int((std::bit_cast<uint64_t>(value) >> 52) & 0x7ff) - 1023;
    int decimal = (binaryExponent * 1233) >> 12;
    while (decimal < kMaxDecimalExponent && value >= pow10[size_t(decimal + 1)]) ++decimal;
    while (decimal > 0 && value < pow10[size_t(decimal)]) --decimal;
    int n = decimal / digitsPerDivision;
    if (n > maxDivisions) n = maxDivisions;
    if (n < kShortcutFrom) return false;
    // Relative distance between the loop's quotient and value / 10^(n*digits): n half-ulps from the
    // loop, one from the table entry, one from the division, with room to spare.
    const double tol = (n + 4) * 0x1p-52;
    const double y = value / pow10[size_t(n * digitsPerDivision)];
    if (y < 1 + 2 * tol) return false;  // the loop may have stopped one division earlier
    if (n == maxDivisions) {
        out.divisions = n;
        return true;  // the caller stops at the cap without printing the quotient
    }
    if (y >= base * (1 - 2 * tol)) return false;  // the loop may run one division more
    const uint64_t lo = RoundScaledHalfAway(y * (1 - tol), scale);
    const uint64_t hi = RoundScaledHalfAway(y * (1 + tol), scale);
    if (lo != hi) return false;  // too close to a rounding step: let the loop decide
    out.divisions = n;
    out.scaled = lo;
    return true;
}

Reduced ExactReduce(double value, double base, int maxDivisions, uint32_t scale) {
    Reduced r;
    double v = value;
    while (v >= base && r.divisions < maxDivisions) {
        v /= base;
        ++r.divisions;
    }
    if (r.divisions < maxDivisions) r.scaled = RoundScaledHalfAway(v, scale);
    return r;
}

Reduced Reduce(double value, int digitsPerDivision, int maxDivisions, uint32_t scale) {
    Reduced r;
    if (FastReduce(value, digitsPerDivision, maxDivisions, scale, r)) return r;
    return ExactReduce(value, PowersOfTen()[size_t(digitsPerDivision)], maxDivisions, scale);
}

}  // namespace

std::string NumberFormat::CurrencyToString(double value) {
    if (std::isnan(value)) return std::string(kNaN);
    if (!(value >= 1000)) return WholeNumberText(std::round(value));
    if (std::isinf(value)) return std::string(kInfinity);

    // "0.###" of value / 1000^i: thousandths rounded half away from zero, trailing zeros dropped.
    const Reduced r = Reduce(value, 3, kSuffixCount, 1000);
    if (r.divisions == kSuffixCount) return ExponentForm(value);
    char buf[40];
    char* p = std::to_chars(buf, buf + 8, r.scaled / 1000).ptr;
    const uint64_t frac = r.scaled % 1000;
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
    out.append(suffix[size_t(r.divisions)]);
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
    // Infinity never drops below 10: the division count stops at its cap.
    if (std::isinf(value)) return std::string(kInfinity) + "e" + std::to_string(kScientificMaxDivisions);

    // "0.00" of the mantissa: hundredths rounded half away from zero (1.125 gives 1.13), then "e" n.
    const Reduced r = Reduce(value, 1, kScientificMaxDivisions, 100);
    char* p = std::to_chars(buf, buf + 8, r.scaled / 100).ptr;
    *p++ = '.';
    p = WriteDigit(p, r.scaled % 100 / 10);
    p = WriteDigit(p, r.scaled % 10);
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof buf, r.divisions).ptr;
    return std::string(buf, p);
}

}  // namespace drift
