#include "MidGame.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/CurrencyController.h"
#include "field/Asteroid.h"
#include "field/GameManager.h"
#include "field/MiningStation.h"
#include "field/Outpost.h"
#include "fleet/ResearchType.h"
#include "fleet/ShipManager.h"
#include "frontend/SceneSetup.h"
#include "platform/services/Services.h"
#include "scene/LateField.h"
#include "scene/MainScene.h"

namespace drift {

std::unique_ptr<Scene> MidGame::Build(int outposts, int shipsPerOutpost, double seconds, uint64_t seed,
                                      std::unique_ptr<Services> services) {
    auto scene = std::make_unique<Scene>(seed);
    scene->SetServices(services ? std::move(services) : Services::Headless());
    BuildMainScene(*scene);
    SceneSetup::EnsureCamera(*scene);
    scene->Step(1.0f / 60);
    Scene::ActiveScope active(*scene);
    GameManager& gm = *GameManager::Instance();
    // Widen the sensor range, tier by tier, until the field holds enough rocks for the outposts.
    for (int tier = 1; gm.AsteroidCount() < outposts + 2 && tier < int(gm.SensorTiers().size()); ++tier)
        gm.UpgradeResearch(ResearchType::SensorRange, 0, tier);
    // More outposts than the data's rings hold rocks for: rings further out, as the late field has.
    if (gm.AsteroidCount() < outposts + 2) LateField::AddOuterRings(outposts + 2);
    std::vector<int> order(size_t(gm.AsteroidCount()));
    std::iota(order.begin(), order.end(), 0);
    auto distance = [&](int i) { return Vec3::Distance(gm.GetAsteroid(i)->gameObject().WorldPosition(), gm.FogCentre()); };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return distance(a) < distance(b); });
    CurrencyController::Instance()->AddCurrency(1e12, CurrencyType::Gold, false);
    if (ShipManager* ships = ShipManager::Instance())
        for (int t = 0; t < std::min(4, ships->TotalShips()); ++t) ships->UpgradeTo(t, 0);
    int built = 0;
    for (int i : order) {
        Asteroid* a = gm.GetAsteroid(i);
        a->SetState(AsteroidState::Scanned);
        if (built < outposts) {
            // Each outpost costs more than the one before: the ledger gets what the next one costs.
            CurrencyController::Instance()->EnsureGold(gm.NextOutpostCost());
            gm.BuildOutpost(i);
            Outpost* o = gm.GetOutpost(built);
            if (!o) continue;
            o->SetUpgradeLevel(11);
            for (int s = 0; s < shipsPerOutpost; ++s) o->SetShip(s, (s + built) % 4);
            ++built;
        }
    }
    if (!order.empty()) MiningStation::Instance()->SetTarget(order.front());
    scene->Advance(seconds);
    return scene;
}

}  // namespace drift
