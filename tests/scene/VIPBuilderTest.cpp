// VIP in the whole main scene: the shipped tables reach the features that read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/CurrencyControllerStatics.h"
#include "platform/engine/Event.h"

#include "core/CurrencyController.h"
#include "field/Debris.h"
#include "field/GameManager.h"
#include "field/MiningShip.h"
#include "field/Outpost.h"
#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"
#include "rewards/VIPManager.h"
#include "scene/MainScene.h"

namespace drift {
namespace {

// Debris used to carry 0 gold (no VIP tables, so a Debris value of 0) and its claim only sounded.
TEST(VIPBuilderScene, DebrisShedByAShipCarriesTheVIPMinutesOfItsIncomeAndTheClaimPaysThem) {
    Scene scene;
    BuildMainScene(scene);
    scene.Step(1 / 60.f);
    GameManager* gm = scene.Instance<GameManager>();
    CurrencyController* ledger = CurrencyController::Instance();
    VIPManager* vip = VIPManager::Instance();
    ASSERT_TRUE(gm && ledger && vip);
    ASSERT_EQ(vip->GetValue(VIPCategory::Debris), 1);  // a new game's level 0: one minute

    ledger->EnsureGold(1e6);
    gm->ScanAsteroid(gm->GetAsteroid(1));
    scene.Advance(16);
    gm->BuildOutpost(1);
    ASSERT_EQ(gm->GetOutpostCount(), 1);
    ShipManager* ships = scene.Instance<ShipManager>();
    ships->Purchase(0);
    ships->SetTarget(gm->GetOutpost(0), 0);
    ships->SelectShip(0);
    MiningShip* ship = gm->GetOutpost(0)->ships.at(0);
    ASSERT_NE(ship, nullptr);

    Debris* piece = nullptr;
    for (int s = 0; s < 3000 && !piece; ++s) {
        scene.Advance(1);
        piece = scene.FindObjectOfType<Debris>();
    }
    ASSERT_NE(piece, nullptr) << "no debris in 3000 s of mining";
    EXPECT_GT(piece->goldYield, 0);
    EXPECT_NEAR(piece->goldYield, ship->GetGPS() * 1 * 60, 1e-9 * piece->goldYield);

    // Each gain of the ledger from the claim on (the burst may pay when its coins arrive; cargo runs
    // pay amounts of their own meanwhile).
    std::vector<double> gains;
    double ever = ledger->totalGoldEver;
    ScopedSubscription<double, double> earned;
    earned.Bind(scene.Statics<CurrencyControllerStatics>().OnGoldEarned, [&](double, double totalEver) {
        gains.push_back(totalEver - ever);
        ever = totalEver;
    });
    const double yield = piece->goldYield;
    piece->Claim();
    scene.Advance(3);
    EXPECT_EQ(std::count_if(gains.begin(), gains.end(), [&](double g) { return std::fabs(g - yield) <= 1e-9 * yield; }), 1)
        << "the claim's " << yield << " gold was not paid once";
}

}  // namespace
}  // namespace drift
