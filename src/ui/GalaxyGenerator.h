#pragma once
// Builds the galaxy around the field from its template: a spiral of `arms` arms about a core, the
// home system at the origin on the first arm with the core in `coreDirection`, star systems spaced
// at least `minSpacing` apart (none within `homeClearance` of home), each with a star class drawn by
// weight and a name made of the template's parts, unique within the galaxy. The same template gives
// the same galaxy on every run and machine: it uses its own generator seeded from the template, never
// the scene's random source, so looking at the galaxy changes nothing in the game.
//
// Placement gives up on a system after a bounded number of tries, so a crowded template yields
// fewer systems than asked, never a hang.
#include "ui/GalaxyLayout.h"
#include "ui/GalaxyTemplate.h"

namespace drift {

class GalaxyGenerator {
public:
    static GalaxyLayout Generate(const GalaxyTemplate& t);

    // The angle (radians) of arm `arm` at distance r from the core, before scatter.
    static float ArmAngle(const GalaxyTemplate& t, int arm, float r);
    // Where the core lies relative to home.
    static Vec2 CoreFromHome(const GalaxyTemplate& t);

    static constexpr int kTriesPerSystem = 40;
    static constexpr int kLanesPerSystem = 2;
};

}  // namespace drift
