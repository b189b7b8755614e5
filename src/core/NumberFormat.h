#pragma once
// Text forms of large amounts. Every rounding works on the double's exact binary value; "half away
// from zero" and "halves to even" only differ from plain nearest rounding at exact binary ties
// (0.5, 2.5, 1.125, ...), which are handled explicitly rather than left to printf.
#include <array>
#include <string>
#include <string_view>

namespace drift {

class NumberFormat {
public:
    // Suffix i stands for 1000^i: empty, k, m, b, t, A..Z, AA..NN.
    static constexpr int kSuffixCount = 45;
    static constexpr std::array<std::string_view, kSuffixCount> suffix = {
        "",  "k", "m", "b", "t", "A", "B", "C", "D", "E", "F",  "G",  "H",  "I",  "J",
        "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",  "V",  "W",  "X",  "Y",
        "Z", "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH", "II", "JJ", "KK", "LL", "MM", "NN"};

    // At most three significant digits and a suffix ("1.23k", "45.6m", "789AA"); below 1000 a whole
    // number rounded half away from zero. From 10^135 on: exponent form "1.00e+135". Negatives and NaN
    // print as whole numbers without suffix. No group separators.
    static std::string CurrencyToString(double value);

    // Below 1000 a whole number rounded halves-to-even; 1000..9999 grouped ("1,235", halves away);
    // from 10000 a mantissa with two decimals and a power of ten ("1.23e4", "10.00e4").
    static std::string GetScientificFormat(double value);
};

}  // namespace drift
