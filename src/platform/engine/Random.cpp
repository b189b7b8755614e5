/*
 * Shapes raw engine output into ranges; each draw advances the same state, so call order affects
 * later results.
 */
#include "platform/engine/Random.h"

#include <cmath>

namespace drift {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits avoids int overflow for ranges such as INT_MIN to INT_MAX.
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    return int(int64_t(min) + int64_t(engine_() % span));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    uint32_t bits = uint32_t(engine_() >> 40);
    return float(double(bits) / double((1u << 24) - 1));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Random::Point Random::InsideUnitCircle() {
    // Rejected points consume draws too.
    for (;;) {
        float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

}  // namespace drift
