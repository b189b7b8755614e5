#pragma once
// The rewarded-advert front and its screens, built after the rest of the interface:
//   roots AdHub, GenericAdManager, SecondNetworkAdManager, ThirdNetworkAdManager (the adapters)
//   AdvertCanvas (a 1080x1920 canvas, the last root, so adverts cover everything)
//     HouseAdvert       the house advert (TestAd) and its hidden Panel: Video, CloseButton with
//                       its Fill, TargetButton
//     SponsorReel       the desktop network's advert screen and its hidden Panel: Backdrop, Label,
//                       Ring/Countdown/DoneMark, CloseButton, Card (Art, Title, Tagline, Body),
//                       Hint, ProgressBack/Progress
//   Canvas/Screens/DeveloperWindow/AdTest   the developer window's advert test (AdTestPanel) and
//                       the control that marks this device as a developer's (no analytics)
// No advert button is shown anywhere else: each feature that offers an advert brings its own.
#include "platform/engine/Scene.h"

namespace drift {

struct MainSceneParts;
struct SceneContent;

class AdvertsBuilder {
public:
    static void Build(Scene& scene, const SceneContent& content, MainSceneParts& parts);

private:
    static void BuildHouseAdvert(Scene& scene, const SceneContent& content, GameObject* canvas);
    static void BuildSponsorReel(Scene& scene, const SceneContent& content, GameObject* canvas);
    static void BuildDeveloperTools(Scene& scene, MainSceneParts& parts);
};

}  // namespace drift
