/*
 * Places the rocks of one sensor tier and reads a tier's settings from content.
 * GetAsteroidPositions splits asteroidCount at random into an inner and an outer ring around the
 * origin and returns the inner rocks first. Its draws come from the passed Random in a fixed
 * order, so adding or moving one changes the layout a given sequence produces.
 */
#include "field/SensorTier.h"

#include <cmath>

#include "core/FieldText.h"
#include "platform/content/ContentReader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace drift {

namespace {
constexpr float kDegToRad = 0.017453292f;
}

std::vector<Vec3> SensorTier::GetAsteroidPositions(Random& random, Log& log) const {
    std::vector<Vec3> positions;
    const int n = asteroidCount;
    if (n <= 0) return positions;
    const int inner = random.Range(0, n);  // 0 .. n-1 inner rocks; the rest are outer
    float step = 0, offset = 0;
    // With no inner rocks the division is skipped, and the loop's first pass sets up the outer
    // ring.
    if (inner > 0) {
        step = 360.0f / float(inner);
        offset = random.Range(0.0f, step);
    }
    for (int i = 0; i < n; ++i) {
        if (i == inner) {
            // inner is at most n - 1, so the divisor is at least 1.
            step = 360.0f / float(n - inner);
            offset = random.Range(0.0f, step);
        }
        // Jitter stays below half a step, so neighbours in a ring keep at least half a step
        // between them: 4 rocks, 90 degrees apart, stay 45 or more apart.
        const float jitter = random.Range(0.0f, step * 0.5f);
        const bool isInner = i < inner;
        const float radius = isInner ? random.Range(InnerMin(), InnerMax()) : random.Range(OuterMin(), OuterMax());
        log.Info((isInner ? "Inner: " : "Outer: ") + FieldText::Float7(radius));
        // i runs on into the outer ring, which only turns that ring: with n = 5 and inner = 2 its
        // rocks start from 240, 360 and 480 degrees, still 120 apart.
        const float angle = (jitter + offset + step * float(i)) * kDegToRad;
        positions.push_back({radius * std::sin(angle), radius * std::cos(angle), 0});
    }
    return positions;
}

SensorTier SensorTier::Read(const ContentReader& r) {
    SensorTier t;
    t.asteroidCount = r.Int("asteroidCount");
    t.fogRange = r.Int("fogRange");
    t.minDist = r.Float("minDist");
    t.maxDist = r.Float("maxDist");
    t.mineralTemplate = r.Numbers<kTierCount>("mineralTemplate");
    if (t.asteroidCount < 0) r.Fail("asteroidCount", "must not be negative");
    if (t.fogRange <= 0) r.Fail("fogRange", "must be positive");
    if (t.minDist < 0) r.Fail("minDist", "must not be negative");
    // Both rings need room on their side of the gap of 4 around the middle of the band.
    if (t.maxDist - t.minDist < 4) r.Fail("maxDist", "must be at least 4 beyond minDist");
    // Weights that are all zero pass the check for negatives, so the sum is needed to catch them.
    double sum = 0;
    for (double w : t.mineralTemplate) {
        if (w < 0) r.Fail("mineralTemplate", "weights must not be negative");
        sum += w;
    }
    if (sum <= 0) r.Fail("mineralTemplate", "needs at least one positive weight");
    r.Done();
    return t;
}

}  // namespace drift
