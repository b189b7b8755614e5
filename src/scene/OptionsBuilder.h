#pragma once
// The options screen and its HUD button, the feedback form with its popups, and the start-up splash:
//   Canvas/HUD/OptionsButton        (478, 788) in the top bar's right corner, under the gems; its
//                                   Badge invites feedback
//   Canvas/Screens/OptionsScreen    Sound, Music, Reminders (each a switch with On and Off), then
//                                   FeedbackButton, ChatButton, MessengerButton (a link without a
//                                   setting has no button); Notation (NUMBERS) is StatisticsBuilder's
//   Canvas/Screens/FeedbackScreen   Status, Stars/Star1..5, Comment, Reward, SendButton, Sending
//   Canvas/Screens/FeedbackThanks, FeedbackError, FeedbackPraise (its StoreButton)
//   SplashCanvas/Splash             the splash, last root, over everything
#include "platform/engine/Scene.h"

namespace drift {

struct MainSceneParts;
struct SceneContent;

class OptionsBuilder {
public:
    static void Build(Scene& scene, const SceneContent& content, MainSceneParts& parts);
    static void BuildSplash(Scene& scene, const SceneContent& content);
};

}  // namespace drift
