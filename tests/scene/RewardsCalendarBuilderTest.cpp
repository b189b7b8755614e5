// The daily reward and the vault in the whole main scene: debris gems reach the vault, the calendar's
// claims pay through the scene's bursts, and both save and load with the rest of the game.
#include "scene/RewardsCalendarBuilder.h"

#include <gtest/gtest.h>

#include "core/CurrencyController.h"
#include "field/Debris.h"
#include "field/DebrisManager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "rewards/DailyReward.h"
#include "rewards/Vault.h"
#include "scene/MainScene.h"
#include "support/Bursts.h"

namespace drift {
namespace {

// Follows 33 gems from debris to vault to ledger, checking the balance on the way so that none is
// paid early.
TEST(RewardsCalendarScene, DebrisGemsFillTheVaultAndClaimAllPaysThem) {
    Scene scene;
    BuildMainScene(scene);
    scene.Step(1 / 60.f);
    Vault* vault = Vault::Instance();
    CurrencyController* ledger = CurrencyController::Instance();
    ASSERT_TRUE(vault && ledger);
    EXPECT_TRUE(vault->setup);
    const double gems = ledger->GetCurrency(CurrencyType::Diamonds);
    // Three pieces with 11 each make 3 * 11 = 33, the figure expected in the vault, in the
    // button's text and at last in the ledger.
    for (int i = 0; i < 3; ++i) scene.Instance<DebrisManager>()->CreateDebris(2, 11, {}, 0)->Claim();
    ASSERT_GE(test::UntilBurstsLand(scene), 0) << "the gems fly to the vault";
    EXPECT_EQ(vault->gemsInVault, 33);
    EXPECT_EQ(ledger->GetCurrency(CurrencyType::Diamonds), gems);  // the gems wait in the vault
    EXPECT_EQ(scene.Find("Canvas/HUD/VaultButton/Count")->GetComponent<Text>()->text, "33");
    ASSERT_TRUE(scene.Find("Canvas/HUD/VaultButton")->GetComponent<Button>()->Click());
    // A frame passes between the two clicks, so the first has taken effect before the screen's own
    // button is pressed.
    scene.Step(1 / 60.f);
    ASSERT_TRUE(scene.Find("Canvas/Screens/VaultScreen/ClaimAllButton")->GetComponent<Button>()->Click());
    // The vault empties at the click, before the gems in flight land; the second look at it below
    // shows that landing puts nothing back.
    EXPECT_EQ(vault->gemsInVault, 0);
    ASSERT_GE(test::UntilBurstsLand(scene), 0) << "the gems fly to the gem counter";
    EXPECT_EQ(ledger->GetCurrency(CurrencyType::Diamonds), gems + 33);
    EXPECT_EQ(vault->gemsInVault, 0);
}

TEST(RewardsCalendarScene, TheCalendarsDaysPayThroughTheSceneAndSurviveARestart) {
    Scene scene;
    BuildMainScene(scene);
    scene.Step(1 / 60.f);
    DailyReward* daily = DailyReward::Instance();
    ASSERT_TRUE(daily);
    // Days count from 0, so the seventh is Day6 in the grid, and the table needs at least 7 days
    // for it to exist.
    ASSERT_GE(daily->DayCount(), 7);
    EXPECT_TRUE(daily->Claimable());
    ASSERT_TRUE(scene.Find("Canvas/HUD/DailyRewardButton")->GetComponent<Button>()->Click());
    scene.Step(1 / 60.f);
    EXPECT_NE(scene.Find("Canvas/Screens/DailyRewardScreen/Grid/Day6"), nullptr);
    daily->ClaimToday();
    daily->ClaimSelected();
    EXPECT_EQ(daily->lastClaimedDay, 0);
    EXPECT_FALSE(scene.Find("Canvas/Screens/DailyRewardScreen/ClaimButton")->GetComponent<Button>()->interactable);

    // Day 2 pays its gems the next date, after a save and a start.
    scene.Quit();
    // A copy taken after Quit, so it holds what the first game left in its store.
    const SaveData file = scene.services().memoryStore()->Files().at("Drift1/saveData.txt");
    EXPECT_EQ(file.GetInt("lastClaim"), 0);
    Scene next;
    next.services().memoryStore()->Files()["Drift1/saveData.txt"] = file;
    // The save and the clock, one day on, must be in place before BuildMainScene for the second
    // game to start from them. The first scene is still needed here, since its clock gives the
    // date.
    next.services().manualLocalClock()->Set(scene.services().localClock->Now().AddDays(1));
    BuildMainScene(next);
    next.Step(1 / 60.f);
    DailyReward* again = DailyReward::Instance();
    // Index 0 was claimed and one date has passed, so the current day is index 1, the second day.
    ASSERT_EQ(again->currentDay, 1);
    const double gems = CurrencyController::Instance()->GetCurrency(CurrencyType::Diamonds);
    ASSERT_TRUE(again->Claim(1));
    ASSERT_GE(test::UntilBurstsLand(next), 0) << "day 2's gems fly to the gem counter";
    EXPECT_EQ(CurrencyController::Instance()->GetCurrency(CurrencyType::Diamonds), gems + 10);
}

}  // namespace
}  // namespace drift
