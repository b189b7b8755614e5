#pragma once
// A price series of the catalogue: t(0) = start, t(k+1) = floor(t(k) + t(k) / divisor). Terms,
// sums and "how many fit" are answered without visiting every term: the series is stepped exactly
// while its terms are below 2^52, where the floor matters; from there on every double is a whole
// number, the floor changes nothing, and the rest is the geometric series of ratio 1 + 1/divisor
// (equal to the step-by-step values within floating rounding). A series whose step no longer
// changes its term (a start below divisor) stays constant. So every call costs at most the few
// hundred steps below 2^52, whatever the index or count.
#include <cstdint>

namespace drift {

class PriceSeries {
public:
    PriceSeries(double start, double divisor) : start_(start), divisor_(divisor) {}

    double Step(double t) const;
    // t(index); index <= 0 gives the start.
    double Term(int64_t index) const;
    // t(first) + ... + t(first + count - 1); 0 when count <= 0.
    double Sum(int64_t first, int64_t count) const;
    // The largest count in [0, limit] of finite terms with Sum(first, count) <= budget (terms are
    // taken to be >= 0).
    int64_t MostWithin(int64_t first, double budget, int64_t limit) const;
    // The first index in [0, limit] whose term is infinite, or limit when none is. Terms must not
    // shrink (a start of at least 0).
    int64_t FirstInfinite(int64_t limit) const;

private:
    // From the term t: count further terms summed.
    double SumFrom(double t, int64_t count) const;
    double Advance(double t, int64_t steps) const;

    double start_;
    double divisor_;
};

}  // namespace drift
