#include "fleet/PriceSeries.h"

#include <cmath>
#include <limits>

namespace drift {

namespace {
// From here on every double is a whole number.
constexpr double kWhole = 4503599627370496.0;  // 2^52

bool Geometric(double t) { return std::fabs(t) >= kWhole; }
}  // namespace

double PriceSeries::Step(double t) const { return std::floor(t + t / divisor_); }

double PriceSeries::Advance(double t, int64_t steps) const {
    for (int64_t k = 0; k < steps; ++k) {
        if (!std::isfinite(t)) return t;
        if (Geometric(t)) return t * std::pow(1.0 + 1.0 / divisor_, double(steps - k));
        const double next = Step(t);
        if (next == t) return t;
        t = next;
    }
    return t;
}

double PriceSeries::Term(int64_t index) const { return Advance(start_, index); }

double PriceSeries::SumFrom(double t, int64_t count) const {
    double sum = 0;
    for (int64_t k = 0; k < count; ++k) {
        if (!std::isfinite(t)) return sum + t;
        const int64_t left = count - k;
        if (Geometric(t)) {
            const double r = 1.0 + 1.0 / divisor_;
            return sum + t * (std::pow(r, double(left)) - 1.0) / (r - 1.0);
        }
        sum += t;
        const double next = Step(t);
        if (next == t) return sum + t * double(left - 1);
        t = next;
    }
    return sum;
}

double PriceSeries::Sum(int64_t first, int64_t count) const {
    if (count <= 0) return 0;
    return SumFrom(Term(first), count);
}

int64_t PriceSeries::MostWithin(int64_t first, double budget, int64_t limit) const {
    if (!(budget >= 0) || limit <= 0) return 0;
    const double t = Term(first);
    // An infinite price never fits, not even an infinite budget.
    auto fits = [&](int64_t count) { return std::isfinite(Advance(t, count - 1)) && SumFrom(t, count) <= budget; };
    // Doubling finds a count that does not fit, then halving narrows it to the last one that does.
    int64_t good = 0, bad = 1;
    while (fits(bad)) {
        good = bad;
        if (bad == limit) return limit;
        bad = bad > limit / 2 ? limit : bad * 2;
    }
    while (bad - good > 1) {
        const int64_t mid = good + (bad - good) / 2;
        (fits(mid) ? good : bad) = mid;
    }
    return good;
}

int64_t PriceSeries::FirstInfinite(int64_t limit) const {
    // Terms only grow (or stay), so halving finds the first infinite one, as Term itself sees it.
    if (limit <= 0 || std::isinf(Term(0))) return 0;
    if (std::isfinite(Term(limit))) return limit;
    int64_t finite = 0, infinite = limit;
    while (infinite - finite > 1) {
        const int64_t mid = finite + (infinite - finite) / 2;
        (std::isfinite(Term(mid)) ? finite : infinite) = mid;
    }
    return infinite;
}

}  // namespace drift
