#pragma once
// Where the field's fixed pieces sit and how its world-space interface is scaled (data/field.json):
// the field's centre (the home station, where cargo runs end at one of its two bays), the bays with
// their route handles, the camera's first view, the sizes of the world-space panels, the station's
// display and tap values and the mining ships' easing.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Math.h"

namespace drift {

class ContentReader;

struct FieldLayout {
    // One bay of the home station: offset from the field's centre, and its route handle as an angle
    // (degrees, 0 = up) and a distance.
    struct Bay {
        Vec3 offset{};
        float handleAngle = 0;
        float handleDistance = 3;
    };

    Vec3 fieldCentre{};
    Bay topBay{{0, 1.2f, 0}, 0, 3};
    Bay bottomBay{{0, -1.2f, 0}, 180, 3};
    Vec3 cameraPosition{};
    float cameraSize = 12;
    // World-space interface: world units per reference pixel, and where its panels sit.
    float worldCanvasScale = 0.01f;
    Vec2 scanPanelOffset{0, -130};      // the panel's centre from its asteroid's, in reference pixels
    Vec2 outpostMarkerOffset{0, 110};
    float tapButtonSize = 260;
    // Mining station display.
    float stationScale = 1;
    float stationHitMaxScale = 0.6f;
    float stationLaserWidth = 0.25f;
    // Mining station tap: tons per tap and efficiency at full heat, until research raises them.
    // Outposts.
    float dockRadius = 0.75f;
    float bayHandleDistance = 1.5f;
    // Mining ships' flight easing: "easeInOut" or "linear".
    std::string shipSpeedCurve = "easeInOut";
    std::string shipRotationCurve = "easeInOut";

    // Every key optional except "fieldCentre"; throws ContentError naming file, path and problem.
    static FieldLayout Read(const nlohmann::json& j, const std::string& file);
    static FieldLayout LoadFile(const std::string& path);
};

}  // namespace drift
