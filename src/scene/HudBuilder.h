#pragma once
// The screen-space canvas ("Canvas", 1080x1920 reference pixels, centred) and its always-visible
// parts. Layout, centres relative to the canvas centre, y up:
//   Canvas/HUD/TargetPicture      (-440, 840)  the station's current rock
//   Canvas/HUD/GoldCounter        (0, 860)     gold, rolled by the gold counter
//   Canvas/HUD/PerMinuteLabel     (0, 785)     "~150 per minute"
//   Canvas/HUD/GemLabel           (410, 860)   gems
//   Canvas/HUD/GainLabels         (0, 700)     the ledger's short-lived gain labels
//   Canvas/HUD/UpgradesButton     (-270, -860) opens the upgrades screen
//   Canvas/HUD/ShopButton         (270, -860)  opens the shop
//   Canvas/HUD/ResearchButton     (400, -200)  opens the research screen; Countdown, Badge
//   Canvas/Notification           (0, 560)     the message line (drawn above the screens)
#include "platform/engine/Scene.h"

namespace drift {

class BasicCameraController;
class ResearchManager;

struct MainSceneParts;

class HudBuilder {
public:
    static constexpr float kWidth = 1080;
    static constexpr float kHeight = 1920;

    static void BuildCanvas(Scene& scene, MainSceneParts& parts);
    static void BuildHud(Scene& scene, MainSceneParts& parts);
    static void BuildViewButtons(Scene& scene, GameObject* hud, BasicCameraController* camera);
    static void BuildResearchButton(Scene& scene, GameObject* hud, ResearchManager* research);
    // Last child of the canvas, so the message line draws over open screens.
    static void BuildNotification(Scene& scene, MainSceneParts& parts);
};

}  // namespace drift
