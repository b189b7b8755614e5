#pragma once
// An outpost on a scanned asteroid: 12 mining ship slots, up to 5 augment slots, a cargo hold and a
// cargo ship. Its ships unload into the hold; whenever the hold is full the cargo ship carries the
// whole load along the route from the outpost's cargo bay to the station's bay and pays it out as
// gold (tons x tier value x income multiplier). Upgrade levels 0..11 unlock ship and augment slots.
//
// Save text, five fields joined by "^": asteroid index, level, name, the 12 slot values joined by
// ",", and the 5 augment slots joined by "#" (empty slot = empty text, fitted = "effect~tier"):
//   4^2^Outpost #2^3,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^0~2####
#include <array>
#include <cassert>
#include <optional>
#include <string>
#include <vector>

#include "core/Tier.h"
#include "field/MineralLoad.h"
#include "fleet/IShipSlots.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WorldChain.h"
#include "rewards/Augment.h"
#include "rewards/IAugmentSlots.h"

namespace drift {

class Asteroid;
class BezierPoint;
class MiningShip;
class PathLine;

class Outpost : public Component, public IShipSlots, public IAugmentSlots {
public:
    static constexpr int kShipSlots = 12;
    static constexpr int kAugmentSlots = 5;
    static constexpr int maxLevel = 11;

    // --- State.
    int asteroidIndex = 0;
    Asteroid* asteroid = nullptr;
    int index = 0;
    std::string outpostName = "Outpost #1";
    int currentLevel = 0;
    std::array<int, kShipSlots> miningShips;  // catalogue index per slot, -1 = empty
    std::array<MiningShip*, kShipSlots> ships{};
    std::array<std::optional<Augment>, kAugmentSlots> augments;
    MineralLoad cargo{25};
    float cargoSpeed = 2;
    float totalDistance = 5;
    double mineSpeedMult = 1, speedMult = 1, capacityMult = 1, efficiencyMult = 1;

    // --- Links (the recipe wires them; the route line may be missing).
    std::vector<GameObject*> dockingPoints;  // 12, one per slot
    BezierPoint* cargoBay = nullptr;
    BezierPoint* mainShip = nullptr;  // the station bay the route ends at
    GameObject* cargoShip = nullptr;
    PathLine* cargoPath = nullptr;
    GameObject* hub = nullptr;
    GameObject* augmentDisplay = nullptr;  // one child per augment slot, shown while fitted

    Outpost() { miningShips.fill(-1); }

    int AsteroidIndex() const { return asteroidIndex; }
    const std::string& OutpostName() const { return outpostName; }
    int Level() const { return currentLevel; }
    bool MaxLevel() const { return currentLevel > 10; }

    // --- Build and restore. Both are followed by SetupMiningShips.
    void Setup(int asteroidNumber, Asteroid* onAsteroid, int outpostIndex, double cargoCapacity, BezierPoint* mainShipPoint);
    // Restores from the save text; the asteroid is looked up in the scene's field. Throws
    // SaveFormatError naming the problem (fewer than four fields, an unreadable asteroid index, an
    // asteroid the field does not hold) and then changes nothing. What can be mended is, and is
    // described in repairs (or, without it, logged as warnings): a level that is unreadable (0) or
    // outside 0..maxLevel (clamped), more than 12 slot values (the first 12 kept), a slot holding a
    // ship the catalogue does not have (left empty). Without a fifth field the augments stay as they are.
    void Load(const std::string& text, int outpostIndex, double cargoCapacity, BezierPoint* mainShipPoint,
              std::vector<std::string>* repairs = nullptr);
    // Creates the 12 ships from the template under this outpost, each with a marker on the asteroid.
    void SetupMiningShips(const Prefab& shipTemplate);
    std::string Save() const;

    // --- Ship slots (IShipSlots). Slots outside 0..11 read -1 and ignore changes.
    int GetShipAtIndex(int slot) const override;
    void SetShip(int slot, int shipIndex) override;

    // --- Augments. Slots outside 0..4 read none and ignore changes; every change recomputes the
    // multipliers (each fitted augment adds its magnitude / 100 to its effect's multiplier).
    const std::array<std::optional<Augment>, kAugmentSlots>& GetAugments() const { return augments; }
    const Augment* GetAugment(int slot) const override;
    void SetAugment(int slot, const Augment& augment) override;
    void RemoveAugment(int slot) override;
    void SetupAugments();
    std::string SaveAugments() const;
    // Empty text empties every slot; parts beyond the fifth are ignored.
    void LoadAugments(const std::string& text);
    // min(5, ceil((level + 1) / 2)).
    int AugmentsAvailable() const override;

    // --- Upgrades.
    // 100 when index <= 0 and level <= 0, otherwise 100 x 3^index x 2^level.
    static double OutpostCost(int outpostIndex, int level);
    double GetUpgradeCost() const { return OutpostCost(index, currentLevel + 1); }
    // Pays and raises the level when the gold covers the cost; otherwise nothing.
    void Upgrade();
    void SetUpgradeLevel(int level) { currentLevel = level; }

    // --- Research.
    void SetCargoCapacity(double tons) { cargo.SetCapacity(tons); }
    void SetCargoSpeed(float newSpeed) { cargoSpeed = newSpeed; }

    // --- Estimates and displays.
    // Sum of the ships' estimates x the field's global multiplier.
    double GetGoldPerSecond() const;
    // 0.5 x sum of the ships' catalogue mining speeds x mineSpeedMult.
    double GetTotalMinedPerSecond() const;
    // GetGoldPerSecond, scaled by fill / travel when the hold fills faster than the cargo ship flies.
    double GetTotalGoldPerSecond() const;
    bool GetCurrentlyMining() const;
    float GetPercentageFull() const;
    std::array<float, kTierCount> GetNormalisedCargo() const { return cargo.GetFloatComposition(); }

    bool Delivering() const { return delivering_; }
    // Raised when a cargo run arrives, with the tons per tier it carried, just before they are paid.
    Event<const MineralLoad::Amounts&> OnCargoDelivered;

    std::string TypeName() const override { return "Outpost"; }

    // This object's space, in which its ships fly: looked at once a frame and taken again when a
    // level up to the world has changed. Nothing moves an outpost or its parents while the routines
    // run (they are placed when built or loaded), so the ships of a frame share it; debug builds check
    // that on every use. nullptr for a chain of parents deeper than WorldChain takes.
    const WorldChain* ShipSpace() const {
        if (shipSpaceFrame_ != gameObject().scene().time().frameCount) LookAtShipSpace();
        assert(!shipSpaceTaken_ || shipSpace_.StillMatches());
        return shipSpaceTaken_ ? &shipSpace_ : nullptr;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;

private:
    void FinishSetup(double cargoCapacity, BezierPoint* mainShipPoint);
    void LookAtShipSpace() const;
    void RefreshAugmentDisplay();
    Routine CargoRun();
    void StartCargoRun();

    bool delivering_ = false;
    mutable WorldChain shipSpace_;
    mutable int shipSpaceFrame_ = -1;
    mutable bool shipSpaceTaken_ = false;
    RoutineHandle cargoRun_;
    ScopedSubscription<double> capacitySubscription_;
    ScopedSubscription<float> speedSubscription_;
};

}  // namespace drift
