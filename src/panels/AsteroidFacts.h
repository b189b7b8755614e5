#pragma once
// What the field panels show of an asteroid, computed the same way in every list: its worth per ton
// of mined rock, its distance from the fog centre, its tier shares, and the distance's label text.
#include <string>

#include "field/Asteroid.h"

namespace drift {

class AsteroidFacts {
public:
    // 0 while unscanned or scanning (and without an asteroid); otherwise the sum over the tiers of
    // share x tier value.
    static double Yield(const Asteroid* asteroid);
    // From the game manager's fog centre (the origin without a game manager); 0 without an asteroid.
    static float Distance(const Asteroid* asteroid);
    // The asteroid's shares, or all common without an asteroid.
    static Asteroid::Shares Shares(const Asteroid* asteroid);
    // "DISTANCE: " + the distance to one decimal (tenths rounded halves to even) + "m".
    static std::string DistanceText(float distance);
};

}  // namespace drift
