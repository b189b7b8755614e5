#pragma once
// The galaxy around the field (data/galaxy.json): the seed and shape its star systems are generated
// from, the star classes they are drawn with, the parts their names are made of, and the galaxy
// view's texts. Distances are world units around the home system, which sits on the first arm.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Math.h"

namespace drift {

class ContentReader;

struct GalaxyTemplate {
    struct StarClass {
        std::string name;
        Color colour;
        float size = 3;     // radius of the star's glow, world units
        float weight = 1;   // how often it is drawn, relative to the others
    };

    int seed = 1;
    std::string title;         // the galaxy's name, over the view
    std::string countLabel;    // after the number of systems: "240 STAR SYSTEMS"
    std::string backLabel;     // the button back to the field
    std::string homeName;      // the player's own system
    std::string homeCaption;   // under its name
    Color homeColour{1, 0.82f, 0.35f, 1};

    // Shape.
    float radius = 500;         // of the whole spiral, from its core
    int arms = 4;
    float armTwist = 4;         // radians an arm turns from the core to the rim
    float armSpread = 0.4f;     // radians of scatter about an arm near the core, narrowing outward
    float coreRadius = 80;
    float homeDistance = 240;   // from the core to the home system
    float coreDirection = 110;  // degrees: where the core lies as seen from home

    // Star systems.
    int systemCount = 240;
    float minSpacing = 16;     // between any two systems
    float homeClearance = 36;  // no other system this close to home
    float laneReach = 48;      // longest lane drawn between neighbours
    float coreShare = 0.12f;   // of the systems, in the core's bulge

    // Dust along the arms.
    int dustCount = 1800;
    float dustMinSize = 10, dustMaxSize = 34;
    std::vector<Color> dustColours;
    Color coreColour{1, 0.87f, 0.67f, 1};

    std::vector<StarClass> starClasses;

    // Names: a start, maybe a middle, an end; sometimes a suffix ("Tavren Prime").
    std::vector<std::string> nameStarts, nameMiddles, nameEnds, nameSuffixes;
    float middleChance = 0.3f, suffixChance = 0.25f;

    // Throws ContentError naming the file, the path and the problem.
    static GalaxyTemplate Read(const nlohmann::json& j, const std::string& file);
    static GalaxyTemplate LoadFile(const std::string& path);
};

}  // namespace drift
