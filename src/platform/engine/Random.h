#pragma once
// The scene's uniform random source. Integer ranges exclude the upper bound; float ranges include
// both ends. Seedable so a seed plus a command stream replays the same game.
#include <cstdint>
#include <random>

namespace drift {

class Random {
public:
    explicit Random(uint64_t seed = 12345) { Seed(seed); }
    void Seed(uint64_t seed) { engine_.seed(seed); }

    // [min, max); returns min when max <= min.
    int Range(int min, int max);
    // [min, max], either order.
    float Range(float min, float max);
    // [0, 1].
    float Value();
    // A point inside the unit circle.
    struct Point { float x, y; };
    Point InsideUnitCircle();

private:
    std::mt19937_64 engine_;
};

}  // namespace drift
