// CurrencyToString over a table of values from every range the game shows: small whole numbers,
// each suffix, ties, the exponent form, negatives and non-finite values. One iteration is one call.
#include <array>
#include <cmath>
#include <limits>

#include <benchmark/benchmark.h>

#include "core/CurrencyController.h"

namespace {

std::array<double, 32> MixedValues() {
    return {0,       7,       42.5,     999.49,   1000,     1234.5,   99999,    123456,
            1.5e6,   9.995e8, 2.5e9,    1e12,     3.21e15,  7.77e20,  1e24,     4.56e33,
            1.2e45,  6.5e57,  9.99e66,  1e75,     3.3e88,   2.2e99,   1.1e108,  8.8e117,
            5.5e126, 1e134,   1e135,    4.2e200,  -1234.5,  -7e9,     std::numeric_limits<double>::quiet_NaN(),
            std::numeric_limits<double>::infinity()};
}

void BM_CurrencyToString(benchmark::State& state) {
    const auto values = MixedValues();
    size_t i = 0;
    for (auto _ : state) {
        std::string text = drift::CurrencyController::CurrencyToString(values[i]);
        benchmark::DoNotOptimize(text);
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_CurrencyToString)->Repetitions(10);

}  // namespace
