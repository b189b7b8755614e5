#pragma once
// The odds of a challenge: each deployed ship is a die with faces 1..its combat effect, and the
// challenge is won when the dice's sum reaches the target. The count of winning face combinations is
// exact; it comes from the distribution of the sum (one pass per die) rather than by visiting every
// combination, so the largest fleet (five dice of 18 faces, 1.9 million combinations) is answered
// within a frame and the same count is what an enumeration finds.
#include <cstdint>
#include <vector>

namespace drift {

class DiceOdds {
public:
    struct Count {
        int64_t successes = 0;
        int64_t visited = 0;  // every combination: the product of the dice
        bool operator==(const Count&) const = default;
    };

    // The hopeless case: even the highest roll misses. The certain case: the lowest roll reaches it.
    static bool Hopeless(const std::vector<int32_t>& dice, int32_t target);
    static bool Certain(const std::vector<int32_t>& dice, int32_t target);

    // Winning combinations out of all. A die below one face counts as a single face.
    static Count CountWins(const std::vector<int32_t>& dice, int32_t target);

    // Percent of victory in single precision: 0 when hopeless, 100 when certain (no dice at all is
    // hopeless against a positive target), else successes / visited x 100.
    static float GetProbability(const std::vector<int32_t>& dice, int32_t target);
    static float Percent(const Count& count);
    // The shown whole number: halves to even.
    static int32_t RoundHalfEven(float value);
    static int32_t ShownPercent(const std::vector<int32_t>& dice, int32_t target) {
        return RoundHalfEven(GetProbability(dice, target));
    }

    // Odometer over the faces (zero-based face per die, the first die turning fastest): the start, and
    // one step; the step answers true once every combination has been visited (it wrapped round).
    static std::vector<int32_t> GenerateRollableTable(const std::vector<int32_t>& dice);
    static bool IncrementIndexer(std::vector<int32_t>& index, const std::vector<int32_t>& dice);
};

}  // namespace drift
