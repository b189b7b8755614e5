#pragma once
// The screen stack and its screens, under Canvas (after the HUD):
//   UIManager (root) with its GaussianTest; Canvas/Overlay, the full-screen dimming image
//   Canvas/Screens/UpgradesScreen   title, CloseButton, FormatButton ("x1"), CountButton ("1"),
//                                   SelectNone, and Scroll/UpgradeList with one ShipUpgrade panel per
//                                   ship type (made by the ship catalogue when it loads)
//   Canvas/Screens/AchievementsScreen  title, CloseButton and Scroll/AchievementList with one row per
//                                   achievement (made by the achievement controller at creation)
//   Canvas/Screens/ResearchScreen   title, CloseButton, Current (CurrentTitle, CurrentDesc, Countdown,
//                                   HurryButton) and Scroll/ResearchList with one ResearchSlot row per
//                                   item (made by the research manager when it loads)
//   Canvas/Screens/HurryScreen      title, CloseButton, SpeedCountdown, AdWatchButton (with
//                                   CooldownText; shown only with an advert front), InstantButton
//                                   (with GemCost)
//   Canvas/Screens/DeveloperWindow  title and CloseButton; developer tools come later
// Every screen starts closed.
#include "platform/engine/Scene.h"

namespace drift {

struct MainSceneParts;

class ScreensBuilder {
public:
    static void Build(Scene& scene, MainSceneParts& parts);

private:
    static void BuildUpgradesScreen(Scene& scene, MainSceneParts& parts);
    static void BuildAchievementsScreen(Scene& scene, MainSceneParts& parts);
    static void BuildDeveloperWindow(Scene& scene, MainSceneParts& parts);
    static void BuildResearchScreen(Scene& scene, MainSceneParts& parts);
    static void BuildHurryScreen(Scene& scene, MainSceneParts& parts);
};

}  // namespace drift
