/*
 * Derives an asteroid's displayed figures from its live state on each call, with a fallback for a
 * null asteroid in each lookup.
 */
#include "panels/AsteroidFacts.h"

#include <cmath>

#include "core/FieldText.h"
#include "core/TierHelper.h"
#include "field/GameManager.h"
#include "platform/engine/GameObject.h"

namespace drift {

double AsteroidFacts::Yield(const Asteroid* asteroid) {
    if (!asteroid) return 0;
    const AsteroidState state = asteroid->State();
    // A yield of 0 hides the worth until the scan is over, so sorting by yield gives nothing away.
    if (state == AsteroidState::Unscanned || state == AsteroidState::Scanning) return 0;
    return TierHelper::Worth(asteroid->GetResourceYields());
}

float AsteroidFacts::Distance(const Asteroid* asteroid) {
    if (!asteroid) return 0;
    const GameManager* manager = GameManager::Instance();
    const Vec3 centre = manager ? manager->FogCentre() : Vec3{};
    return Vec3::Distance(asteroid->gameObject().WorldPosition(), centre);
}

Asteroid::Shares AsteroidFacts::Shares(const Asteroid* asteroid) {
    return asteroid ? asteroid->GetResourceYields() : Asteroid::Shares{1, 0, 0, 0, 0};
}

// Example: 12.25 becomes 122.5 tenths, rounds to 122 and shows as 12.2, while 12.75 becomes 127.5,
// rounds to 128 and shows as 12.8.
std::string AsteroidFacts::DistanceText(float distance) {
    // nearbyint follows the default rounding mode, which rounds halves to the even neighbour.
    const float tenths = std::nearbyint(distance * 10.0f) / 10.0f;
    return "DISTANCE: " + FieldText::Float7(tenths) + "m";
}

}  // namespace drift
