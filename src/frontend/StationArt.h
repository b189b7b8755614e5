#pragma once
// The player's mining station seen from above (a hub with a turning ring, solar wings and a warm
// core), the spinning spark where a laser meets rock, the outposts' hub platform, and the scanner
// drone. Sizes in output pixels, angles in degrees counter-clockwise as seen.
#include <imgui.h>

#include "platform/engine/Math.h"

namespace drift {

class StationArt {
public:
    static void Station(ImDrawList* dl, ImVec2 centre, float radius, float ringTurnDeg, float heat, double time,
                        float alpha = 1);
    static void Impact(ImDrawList* dl, ImVec2 centre, float radius, float spinDeg, Color colour, float alpha = 1);
    static void OutpostHub(ImDrawList* dl, ImVec2 centre, float radius, float turnDeg, bool working, double time,
                           float alpha = 1);
    // The home ship the cargo routes end at: a long hull between its two bays (output pixels).
    static void HomeShip(ImDrawList* dl, ImVec2 top, ImVec2 bottom, double time, float alpha = 1);
    static void Drone(ImDrawList* dl, ImVec2 centre, float radius, float headingDeg, double time, float alpha = 1);
};

}  // namespace drift
