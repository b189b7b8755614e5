#include <gtest/gtest.h>

#include <array>

#include "core/TierHelper.h"
#include "field/MiningShip.h"
#include "field/MiningStation.h"
#include "field/Outpost.h"
#include "fleet/ShipManager.h"
#include "platform/services/Services.h"
#include "scene/PlayerDriver.h"
#include "support/RunUntil.h"
#include "ui/UIScreen.h"

namespace drift::test {
namespace {

const std::string kFirstPanel = "Canvas/Screens/UpgradesScreen/Scroll/UpgradeList/ShipUpgradePanel";

// A new game from no save file, played through its widgets: scan the nearest rock, park the station
// on it, tap for the first outpost and the first ship, put the ship into slot 0, then leave the field
// to its outpost for five minutes (with the double-income bonus for the last two). Every gold piece
// earned meanwhile comes from cargo deliveries: the tons of each tier each delivery carried, at the
// tier's value, times the income multiplier at its arrival.
TEST(NewGameScenario, FirstOutpostWithOneShipEarnsExactlyWhatItsCargoDelivers) {
    PlayerDriver p(11);
    ASSERT_FALSE(p.scene.services().memoryStore()->Exists("Drift1/saveData.txt"));
    ASSERT_GE(p.game().AsteroidCount(), 1);
    EXPECT_DOUBLE_EQ(p.Gold(), 10);  // a new player's gold

    const int rock = p.NearestAsteroid();
    p.Press(p.ScanPanel(rock) + "/Content/ScanButton");
    ASSERT_GT(p.RunUntil([&] { return p.game().GetAsteroid(rock)->State() == AsteroidState::Scanned; }, 60), 0);
    p.Press(p.ScanPanel(rock) + "/Content/MineButton");
    ASSERT_GE(p.RunUntil([&] { return MiningStation::Instance()->CurrentTarget() == rock; }, 5), 0);

    ASSERT_GE(p.TapUntil([&] { return p.Gold() >= 100; }, 6, 300), 0);
    p.PressWhenReady(p.ScanPanel(rock) + "/Content/Composition/BuildButton");
    ASSERT_EQ(p.game().GetOutpostCount(), 1);
    Outpost* outpost = p.game().GetOutpost(0);

    ASSERT_GE(p.TapUntil([&] { return p.Gold() >= 50; }, 6, 300), 0);
    p.Press("Canvas/HUD/UpgradesButton");
    p.scene.Advance(0.6);  // the screen's opening animation; a close during it is dropped
    p.PressWhenReady(kFirstPanel + "/BuyButton");
    EXPECT_EQ(ShipManager::Instance()->Count(0), 1);
    // The outpost panel asks the upgrades screen to pick for slot 0; the player taps the ship.
    ShipManager::Instance()->SetTarget(outpost, 0);
    p.Press(kFirstPanel + "/ShipIcon");
    EXPECT_EQ(outpost->GetShipAtIndex(0), 0);
    EXPECT_EQ(ShipManager::Instance()->Count(0), 0);
    EXPECT_FALSE(ShipManager::Instance()->upgradesUI->IsOpen());

    int deliveries = 0;
    double delivered = 0;
    ScopedSubscription<const MineralLoad::Amounts&> arrivals;
    arrivals.Bind(outpost->OnCargoDelivered, [&](const MineralLoad::Amounts& load) {
        ++deliveries;
        double worth = 0;
        for (int tier = 0; tier < 5; ++tier) worth += load[size_t(tier)] * TierHelper::GetValue(tier);
        delivered += worth * p.game().IncomeMultiplier();
    });
    const double earnedBefore = p.ledger().totalGoldEver;
    p.scene.Advance(180);
    p.game().SetBonusActive(true);
    p.scene.Advance(120);
    const double earned = p.ledger().totalGoldEver - earnedBefore;

    EXPECT_GE(deliveries, 4);
    EXPECT_GT(earned, 0);
    EXPECT_NEAR(earned, delivered, 1e-9 * earned);
    // Still working: a docked ship is unloading its hold (as long as the load is large) and flies out again.
    EXPECT_GE(test::RunUntil(p.scene, [&] { return outpost->ships[0]->state != ShipState::Docked; }, 30), 0);
    EXPECT_FALSE(p.scene.log().Contains("NaN"));
}

}  // namespace
}  // namespace drift::test
