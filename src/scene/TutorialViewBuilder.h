#pragma once
// The tutorial's presentation on the canvas, over the HUD and the screens:
//   Canvas/TutorialHighlight   the highlight screen (UIFogTest), drawn by the front-end; takes no taps
//   Canvas/TutorialOverlay     the older plain overlay (HighlightScreen), hidden
//   Canvas/TutorialBanner      the goal (0, 600): Before, Image, After, Counter, FillBar stacked
//   Canvas/TutorialCharacter   Blocker (full screen: a tap finishes the typing line), Panel (0, -470):
//                              Portrait, Text (the typewriter), ContinueButton
// The banner and the character start hidden; the stage machine fills and shows them.
#include "platform/engine/Scene.h"

namespace drift {

struct MainSceneParts;

class TutorialViewBuilder {
public:
    static constexpr float kBannerY = 600;
    static constexpr float kPanelY = -470;  // clear of the bottom bar and the research button's highlight

    static void Build(Scene& scene, MainSceneParts& parts);
};

}  // namespace drift
