#pragma once
// One ring of the sensor range: how many asteroids it adds, the band of distances from the field's
// centre they lie in, how far the fog opens once it is reached, and the five-tier mineral template the
// new rocks draw their composition from (Tier order).
#include <array>
#include <vector>

#include "core/Tier.h"
#include "platform/engine/Math.h"

namespace drift {

class ContentReader;
class Log;
class Random;

struct SensorTier {
    int asteroidCount = 0;
    int fogRange = 20;
    float minDist = 0, maxDist = 0;
    TierAmounts mineralTemplate{1, 0, 0, 0, 0};

    // One position per asteroid, relative to the field's centre (z = 0), spread over two jittered
    // rings: a random number of inner rocks in the lower part of the band and the rest in the upper
    // part, with a gap of 4 around the band's middle. A single asteroid always lands outside. Each
    // radius is logged as "Inner: r" or "Outer: r".
    std::vector<Vec3> GetAsteroidPositions(Random& random, Log& log) const;

    // The radius bands of the two rings.
    float InnerMin() const { return minDist; }
    float InnerMax() const { return maxDist - (maxDist - minDist) * 0.5f - 2; }
    float OuterMin() const { return minDist + (maxDist - minDist) * 0.5f + 2; }
    float OuterMax() const { return maxDist; }

    // {"asteroidCount", "fogRange", "minDist", "maxDist", "mineralTemplate": [5 weights]}; throws
    // ContentError on a bad value (negative counts or weights, a band too narrow for its gap).
    static SensorTier Read(const ContentReader& r);
};

}  // namespace drift
