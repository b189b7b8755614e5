#pragma once
// A generated galaxy: its star systems (the home system among them), the dust that lights its arms,
// and the lanes between neighbouring systems. Positions are in the galaxy object's own space, home
// at the origin.
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace drift {

struct GalaxyLayout {
    struct StarSystem {
        std::string name;
        Vec2 position;
        float size = 3;       // glow radius, world units
        Color colour;
        int starClass = 0;    // index into the template's star classes
        bool home = false;
    };
    struct Dust {
        Vec2 position;
        float size;   // world units
        Color colour;
    };
    struct Lane {
        int from, to;  // system indices, from < to
    };

    std::vector<StarSystem> systems;  // home first
    std::vector<Dust> dust;
    std::vector<Lane> lanes;
    Vec2 core;            // centre of the spiral
    float coreRadius = 0;
    Color coreColour;

    const StarSystem* Home() const { return systems.empty() ? nullptr : &systems.front(); }
};

}  // namespace drift
