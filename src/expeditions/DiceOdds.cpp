/*
 * Works out the chance that a set of dice reaches a target sum. GetProbability settles the
 * impossible and the guaranteed cases first, and otherwise CountWins builds the distribution of
 * sums one die at a time. The odometer functions walk single combinations instead and share the
 * Faces clamp with the counting.
 */
#include "expeditions/DiceOdds.h"

#include <algorithm>
#include <cmath>

namespace drift {

namespace {
int64_t Faces(int32_t die) { return die < 1 ? 1 : die; }
}  // namespace

bool DiceOdds::Hopeless(const std::vector<int32_t>& dice, int32_t target) {
    int64_t highest = 0;
    for (int32_t d : dice) highest += Faces(d);
    return highest < target;
}

// A die rolls at least 1, so the number of dice is the lowest possible sum.
bool DiceOdds::Certain(const std::vector<int32_t>& dice, int32_t target) { return int64_t(dice.size()) >= target; }

DiceOdds::Count DiceOdds::CountWins(const std::vector<int32_t>& dice, int32_t target) {
    // ways[s] = combinations of the dice so far summing to s.
    std::vector<int64_t> ways{1};
    int64_t visited = 1;
    for (int32_t d : dice) {
        const int64_t faces = Faces(d);
        visited *= faces;
        std::vector<int64_t> prefix(ways.size() + 1, 0);
        for (size_t s = 0; s < ways.size(); ++s) prefix[s + 1] = prefix[s] + ways[s];
        std::vector<int64_t> next(ways.size() + size_t(faces), 0);
        for (size_t s = 1; s < next.size(); ++s) {
            // next[s] = ways[s-faces] + ... + ways[s-1], clipped to the old range.
            const int64_t hi = std::min<int64_t>(int64_t(s), int64_t(ways.size()));
            const int64_t lo = std::max<int64_t>(int64_t(s) - faces, 0);
            // Prefix sums make each cell one subtraction. With two dice of 2 faces, ways is
            // {0,1,1} after the first, so next[3] = prefix[3] - prefix[1] = 2.
            if (hi > lo) next[s] = prefix[size_t(hi)] - prefix[size_t(lo)];
        }
        ways = std::move(next);
    }
    Count count;
    count.visited = visited;
    for (size_t s = 0; s < ways.size(); ++s)
        if (int64_t(s) >= target) count.successes += ways[s];
    return count;
}

float DiceOdds::Percent(const Count& count) {
    if (count.visited <= 0) return 0;
    return float(count.successes) / float(count.visited) * 100.0f;
}

float DiceOdds::GetProbability(const std::vector<int32_t>& dice, int32_t target) {
    if (Hopeless(dice, target)) return 0;
    if (Certain(dice, target)) return 100;
    return Percent(CountWins(dice, target));
}

int32_t DiceOdds::RoundHalfEven(float value) {
    const float down = std::floor(value);
    const float rest = value - down;
    int64_t whole = int64_t(down);
    // An exact half goes up only from an odd number: 2.5 stays 2, 3.5 becomes 4.
    if (rest > 0.5f || (rest == 0.5f && whole % 2 != 0)) ++whole;
    return int32_t(whole);
}

std::vector<int32_t> DiceOdds::GenerateRollableTable(const std::vector<int32_t>& dice) {
    return std::vector<int32_t>(dice.size(), 0);
}

bool DiceOdds::IncrementIndexer(std::vector<int32_t>& index, const std::vector<int32_t>& dice) {
    for (size_t i = 0; i < index.size() && i < dice.size(); ++i) {
        // With dice 2 and 3, {1,0} carries to {0,1} and answers false; {1,2} wraps to {0,0} and
        // answers true.
        if (++index[i] < Faces(dice[i])) return false;
        index[i] = 0;
    }
    return true;
}

}  // namespace drift
