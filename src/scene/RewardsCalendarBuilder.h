#pragma once
// The daily reward calendar and the gem vault: their managers, HUD buttons and screens.
//   DailyReward, Vault                     managers (save participants)
//   Canvas/HUD/DailyRewardButton (470, 580)  opens the calendar; Badge while a day waits (from
//                                          10000 gold earned)
//   Canvas/HUD/VaultButton (-470, 690)    opens the vault; Count shows its gems
//   Canvas/Screens/DailyRewardScreen       title, CloseButton, DayText, Grid (one DayTile per day,
//                                          Day0..DayN-1, made when first opened), ClaimButton
//   Canvas/Screens/DailyRewardPopup        title, CloseButton, DayText, Image, DayTitle, Description,
//                                          ClaimButton (shown only for the claimable day)
//   Canvas/Screens/VaultScreen             title, CloseButton, Icon, Gems, NeedsMore, ClaimAllButton,
//                                          ClaimTenButton (with Countdown)
// After the HUD and the screen stack are built.
#include "platform/engine/Scene.h"

namespace drift {

struct MainSceneParts;
struct SceneContent;

class RewardsCalendarBuilder {
public:
    static constexpr Vec2 kDailyButton{470, 580};
    static constexpr Vec2 kVaultButton{-470, 690};

    static void Build(Scene& scene, const SceneContent& content, MainSceneParts& parts);

private:
    static void BuildDaily(Scene& scene, const SceneContent& content, MainSceneParts& parts);
    static void BuildVault(Scene& scene, MainSceneParts& parts);
};

}  // namespace drift
