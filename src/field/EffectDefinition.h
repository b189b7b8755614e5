#pragma once
// One particle effect by key (data/effects.json): colour, launch speed range, lifetime range, size
// and the most particles its emitter keeps alive.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Math.h"

namespace drift {

class ContentReader;

struct EffectDefinition {
    std::string effectID;
    Color colour;
    float minSpeed = 0.5f, maxSpeed = 1;
    float minLifetime = 0.5f, maxLifetime = 1;
    float size = 0.05f;
    int maxParticles = 64;

    // {"key": ..., "colour": "#RRGGBB", "speed": [min, max], "lifetime": [min, max], "size": s,
    //  "maxParticles": n}; only "key" and "colour" are required.
    static EffectDefinition Read(const ContentReader& r);
    // {"effects": [...]}.
    static std::vector<EffectDefinition> ReadAll(const nlohmann::json& j, const std::string& file);
    static std::vector<EffectDefinition> LoadFile(const std::string& path);
};

}  // namespace drift
