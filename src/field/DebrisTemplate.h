#pragma once
// One kind of debris (data/debris.json): its trail and break-up effect keys and the look the
// front-end draws it with.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Math.h"

namespace drift {

class ContentReader;

struct DebrisTemplate {
    std::string name;
    std::string trailID = "brownTrail";
    std::string burstID = "brownRock";
    // Look: `fragments` chips of `colour` within a circle of radius `size`, with a glint of
    // `glintColour` sweeping across.
    Color colour{0.45f, 0.36f, 0.28f, 1};
    Color glintColour{1, 1, 1, 0.8f};
    float size = 0.3f;
    int fragments = 3;

    static DebrisTemplate Read(const ContentReader& r);
    // {"debris": [...]} with at least one kind.
    static std::vector<DebrisTemplate> ReadAll(const nlohmann::json& j, const std::string& file);
    static std::vector<DebrisTemplate> LoadFile(const std::string& path);
};

}  // namespace drift
