#pragma once
// The screen-space canvas ("Canvas", 1080x1920 reference pixels, centred) and its always-visible
// parts. Layout, centres relative to the canvas centre, y up:
//   Canvas/HUD/TopBar             the top 210 px behind the counters
//   Canvas/HUD/TargetPicture      (-440, 855)  the station's current rock
//   Canvas/HUD/GoldCounter        (0, 875)     gold, rolled by the gold counter
//   Canvas/HUD/PerMinuteLabel     (0, 795)     "~150 per minute"
//   Canvas/HUD/GemLabel           (410, 875)   gems
//   Canvas/HUD/GainLabels         (0, 700)     the ledger's short-lived gain labels
//   one row of four buttons along the bottom edge (BottomButton 0..3): the asteroid list, the
//   outpost list (both made by the field panels), Canvas/HUD/UpgradesButton, Canvas/HUD/ShopButton
//   in the lower right corner above that row: ZoomBar (its Indicator runs from Top, closest, to
//   Bottom, widest), ZoomWiderButton, ZoomCloserButton, GalaxyButton
//   Canvas/HUD/AchievementsButton above the galaxy button: opens the achievements; its Badge shows a
//   claimable tier
//   Canvas/HUD/ResearchButton in the lower left corner above that row: opens the research screen;
//   Countdown, Badge
//   Canvas/HUD/OptionsButton in the top bar's right corner under the gems (scene/OptionsBuilder)
// The HUD fades out for the galaxy view ("SystemUIOut") and back ("SystemUIIn").
//   Canvas/Notification           (0, 560)     the message line (drawn above the screens)
// The bars stay in the top and bottom strips and the corners, so the field's first view shows the
// first ring of rocks, with their panels, in the open between them. In a canvas wider than 1080 (a
// landscape window) HudEdges keeps the side columns and corners at the window's edges.
#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"

namespace drift {

class AchievementController;
class BasicCameraController;
class ResearchManager;

struct MainSceneParts;

class HudBuilder {
public:
    static constexpr float kWidth = 1080;
    static constexpr float kHeight = 1920;
    static constexpr float kTopBarHeight = 210;
    static constexpr Vec2 kBottomButton{255, 130};
    // Centre of button i (0..3, left to right) of the bottom row.
    static constexpr Vec2 BottomButton(int i) { return {-405.0f + 270.0f * float(i), -kHeight / 2 + 80}; }

    static void BuildCanvas(Scene& scene, MainSceneParts& parts);
    static void BuildHud(Scene& scene, MainSceneParts& parts);
    static void BuildViewButtons(Scene& scene, GameObject* hud, BasicCameraController* camera);
    static void BuildAchievementsButton(Scene& scene, GameObject* hud, AchievementController* achievements);
    static void BuildResearchButton(Scene& scene, GameObject* hud, ResearchManager* research);
    // Last child of the canvas, so the message line draws over open screens.
    static void BuildNotification(Scene& scene, MainSceneParts& parts);
};

}  // namespace drift
