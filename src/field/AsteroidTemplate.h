#pragma once
// One kind of rock (data/asteroids.json): its mining effect, picture, debris kind, mining geometry and
// the look the front-end generates it from. Defaults are the values a template leaves unset.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Math.h"

namespace drift {

class ContentReader;

struct AsteroidTemplate {
    // Procedural art: an outline of `lumps` bumps whose depth is `roughness` (0 round .. 1 jagged),
    // filled with `baseColour`, with `craters` darker pits scattered over it.
    struct Look {
        Color baseColour{0.45f, 0.36f, 0.28f, 1};
        int lumps = 7;
        int craters = 3;
        float roughness = 0.3f;
    };

    std::string name;
    std::string rockID = "brownRock";  // effect key of the mining particles
    std::string spriteKey;             // picture of the rock in lists
    int spriteIndex = 0;
    int debrisIndex = 0;               // which debris kind the rock sheds
    float minMiningDist = 0.75f, maxMiningDist = 1.125f;
    float minLaserDist = 0.5f, maxLaserDist = 0.25f;
    float rotationalRandom = 5;        // degrees of jitter on each docking angle
    Look look;

    // One template object; every key but "name" is optional. Throws ContentError on a bad value.
    static AsteroidTemplate Read(const ContentReader& r);
    // {"templates": [...]} with at least one template.
    static std::vector<AsteroidTemplate> ReadAll(const nlohmann::json& j, const std::string& file);
    static std::vector<AsteroidTemplate> LoadFile(const std::string& path);
};

}  // namespace drift
