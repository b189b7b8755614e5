/*
 * Plays a started main scene forward into a late game through the managers' own calls. Populate
 * grows the field first, then builds outposts, buys ships, puts them into slots and sets the cargo
 * research, and only then lets time run. The steps hand nothing to each other directly: each finds
 * its managers through Instance() and reads what the step before left there. Purchases are paid
 * for just ahead and their result is read back, so one that did not happen ends in an exception.
 * The counts and the augment fitting can be called separately on the same managers.
 */
#include "scene/LateField.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/CurrencyController.h"
#include "field/Asteroid.h"
#include "field/GameManager.h"
#include "field/MiningShip.h"
#include "field/Outpost.h"
#include "fleet/ResearchManager.h"
#include "fleet/ShipManager.h"
#include "rewards/AugmentManager.h"
#include "tutorial/TutorialManager.h"

namespace drift {

namespace {

// Callers use the reference without a null test, because a missing manager ends the set-up here
// with its name in the message.
template <typename T>
T& Need(const char* what) {
    T* t = T::Instance();
    if (!t) throw std::runtime_error(std::string("LateField: the scene has no ") + what);
    return *t;
}

// Gold for one payment; the set-up checks that each payment went through.
void Afford(double cost) { Need<CurrencyController>("CurrencyController").EnsureGold(cost); }

// Nothing is rolled back: what was bought before the refusal stays in the scene.
[[noreturn]] void Refused(const std::string& what) { throw std::runtime_error("LateField: " + what + " did not go through"); }

}  // namespace

void LateField::Populate(Scene& scene, const LateFieldOptions& options) {
    // Tested before anything changes, so a bad pair of options leaves the scene as it was.
    if (options.outposts > options.asteroids)
        throw std::runtime_error("LateField: more outposts than asteroids");
    // Instance() takes no scene, so this one has to be active before the first step asks for a
    // manager.
    scene.MakeActive();
    // The tutorial manager is optional here, unlike the ones fetched through Need.
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->tutorialCompleted = true;
    GrowField(options.asteroids);
    BuildOutposts(options.outposts);
    // One copy for each slot: 60 outposts of 12 slots ask for 720 ships.
    BuyFleet(options.shipLevel, options.outposts * Outpost::kShipSlots);
    FillSlots();
    Research(ResearchType::CargoCap, options.cargoCapacityLevel);
    Research(ResearchType::CargoSpeed, options.cargoSpeedLevel);
    scene.Advance(options.warmUpSeconds);
}

// The data's rings first, then rings further out with the outermost ring's composition, each two
// rocks larger than the one before, until the field holds `asteroids`.
void LateField::GrowField(int asteroids) {
    GameManager& game = Need<GameManager>("GameManager");
    std::vector<SensorTier>& tiers = game.useOldSensorTiers ? game.sensorTiers : game.newSensorTiers;
    if (tiers.empty()) throw std::runtime_error("LateField: the field has no sensor tiers");
    // Starts at tier 1 and stops as soon as there are enough rocks. These rings go in whole, so
    // the field can end above `asteroids`.
    for (int tier = 1; tier < int(tiers.size()) && game.AsteroidCount() < asteroids; ++tier)
        game.UpgradeResearch(ResearchType::SensorRange, 0, tier);
    AddOuterRings(asteroids);
    for (Asteroid* a : game.asteroids)
        if (a->State() == AsteroidState::Unscanned) a->SetState(AsteroidState::Scanned);
}

// With a last ring of 20 rocks ending at 40, the next one runs from 42 to 60, has fog range 64 and
// holds 22 rocks, or 9 if only 9 are missing.
void LateField::AddOuterRings(int asteroids) {
    GameManager& game = Need<GameManager>("GameManager");
    std::vector<SensorTier>& tiers = game.useOldSensorTiers ? game.sensorTiers : game.newSensorTiers;
    if (tiers.empty()) throw std::runtime_error("LateField: the field has no sensor tiers");
    while (game.AsteroidCount() < asteroids) {
        // A copy, so the fields not set below carry over and tiers.back() still gives the previous
        // ring's maxDist.
        SensorTier ring = tiers.back();
        ring.asteroidCount = std::min(ring.asteroidCount + 2, asteroids - game.AsteroidCount());
        ring.minDist = tiers.back().maxDist + kRingGap;
        ring.maxDist = ring.minDist + kRingWidth;
        ring.fogRange = int(ring.maxDist) + 4;
        // Added before the upgrade call, which is given the new ring's index.
        tiers.push_back(ring);
        game.UpgradeResearch(ResearchType::SensorRange, 0, int(tiers.size()) - 1);
    }
}

void LateField::BuildOutposts(int outposts) {
    GameManager& game = Need<GameManager>("GameManager");
    // Goes on from the outposts already there: with 3 built, the first new one is index 3.
    for (int i = game.GetOutpostCount(); i < outposts; ++i) {
        Afford(game.NextOutpostCost());
        game.BuildOutpost(i);
        if (game.GetOutpostCount() != i + 1) Refused("outpost " + std::to_string(i));
    }
    for (Outpost* outpost : game.outposts)
        while (!outpost->MaxLevel()) {
            // A refused upgrade would leave MaxLevel() false and the loop running, so each pass
            // must raise the level by exactly one.
            const int level = outpost->Level();
            Afford(outpost->GetUpgradeCost());
            outpost->Upgrade();
            if (outpost->Level() != level + 1) Refused("an upgrade of outpost " + std::to_string(outpost->index));
        }
}

// Every type at its level, and copies in stock for `ships` slots shared out in turn.
void LateField::BuyFleet(int32_t shipLevel, int ships) {
    ShipManager& fleet = Need<ShipManager>("ShipManager");
    const int types = fleet.TotalShips();
    if (types == 0) throw std::runtime_error("LateField: the catalogue has no ships");
    for (int t = 0; t < types; ++t) {
        // At shipLevel 500 type 3 gets 497; at shipLevel 2 type 5 stops at 0.
        const int32_t level = std::max(0, shipLevel - t);
        Afford(fleet.GetCostToGetToLevel(t, level));
        fleet.UpgradeTo(t, level);
        if (fleet.Level(t) != level) Refused("ship " + std::to_string(t) + " to level " + std::to_string(level));
        // The remainder goes to the first types: 720 ships over 7 types make 103 each for types 0
        // to 5 and 102 for type 6, just what FillSlots hands out.
        const int needed = ships / types + (t < ships % types ? 1 : 0);
        while (fleet.Count(t) < needed) {
            const int32_t before = fleet.Count(t);
            Afford(fleet.GetCostToPurchase(t));
            fleet.Purchase(t);
            if (fleet.Count(t) != before + 1) Refused("a purchase of ship " + std::to_string(t));
        }
    }
}

// Slot s of outpost o gets ship type (o x 12 + s) mod types, picked on the upgrades screen.
void LateField::FillSlots() {
    GameManager& game = Need<GameManager>("GameManager");
    ShipManager& fleet = Need<ShipManager>("ShipManager");
    // Runs on across outposts, so with 5 types slot 0 of outpost 1 has k = 12 and gets type 2.
    int k = 0;
    for (Outpost* outpost : game.outposts)
        for (int slot = 0; slot < Outpost::kShipSlots; ++slot, ++k) {
            const int type = k % fleet.TotalShips();
            // SelectShip is given only a type, so the slot it is meant for has to be set first.
            fleet.SetTarget(outpost, slot);
            fleet.SelectShip(type);
            if (outpost->GetShipAtIndex(slot) != type) Refused("slot " + std::to_string(slot) + " of outpost " + std::to_string(outpost->index));
        }
    fleet.SetTarget(nullptr, 0);
}

// As a finished research does: the item's level on the research manager (which the save keeps), then
// its magnitude to the game manager.
void LateField::Research(ResearchType type, int32_t level) {
    ResearchManager& research = Need<ResearchManager>("ResearchManager");
    for (ResearchItem& item : research.researchItems) {
        if (item.researchType != type) continue;
        // With a last level of 20, -1 gives 20, 35 is cut to 20 and 0 stays 0.
        item.currentLevel = level < 0 ? item.EffectiveMaxLevel() : std::min(level, item.EffectiveMaxLevel());
        ResearchManager::OnResearchUpgrade().Raise(type, item.GetMagnitude(), item.currentLevel);
        return;
    }
    throw std::runtime_error("LateField: the research list has no item of type " + std::to_string(int(type)));
}

int LateField::RunningShips(Scene& scene) {
    scene.MakeActive();
    int running = 0;
    // Empty slots hold null and add nothing.
    for (Outpost* outpost : Need<GameManager>("GameManager").outposts)
        for (MiningShip* ship : outpost->ships) running += ship && ship->Running();
    return running;
}

int LateField::CargoRunsUnderWay(Scene& scene) {
    scene.MakeActive();
    int out = 0;
    for (Outpost* outpost : Need<GameManager>("GameManager").outposts) out += outpost->Delivering();
    return out;
}

// Answers 0 when a manager is absent, where the set-up steps throw.
int LateField::FitEveryAugmentSlot(Scene& scene) {
    Scene::ActiveScope active(scene);
    GameManager* gm = GameManager::Instance();
    AugmentManager* stock = AugmentManager::Instance();
    if (!gm || !stock) return 0;
    int fitted = 0;
    for (int o = 0; o < gm->GetOutpostCount(); ++o) {
        Outpost* outpost = gm->GetOutpost(o);
        for (int slot = 0; slot < outpost->AugmentsAvailable(); ++slot) {
            // Shifts by one effect per outpost: with four effects, slot 2 of outpost 3 gets number
            // 5 mod 4 = 1.
            const auto effect = static_cast<AugmentEffect>((o + slot) % kAugmentEffectCount);
            stock->AddAugment(effect, Tier::Legendary);
            stock->EquipAugment(outpost, effect, Tier::Legendary, slot);
            // Counts what the slot holds afterwards, not the calls made.
            if (outpost->GetAugment(slot)) ++fitted;
        }
    }
    return fitted;
}

}  // namespace drift
