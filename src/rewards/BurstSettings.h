#pragma once
// The burster's scene data (data/bursts.json): the burst layer's half side, the curve handles' length,
// the flight's speed and easing, the default origin and one template per currency (the first of a
// currency wins).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Math.h"
#include "rewards/BlastTemplate.h"

namespace drift {

struct BurstSettings {
    float positionBounds = 10;
    float minDist = 1;
    float maxDist = 2.5f;
    float speed = 0.5f;
    AnimationCurve curve;          // progress -> position along the curve
    Vec2 defaultStart{540, 960};  // screen pixels: where bursts without an origin start
    std::vector<BlastTemplate> templates;

    static BurstSettings ReadAll(const nlohmann::json& j, const std::string& file);
    static BurstSettings LoadFile(const std::string& path);
};

}  // namespace drift
