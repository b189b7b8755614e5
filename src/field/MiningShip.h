#pragma once
// One ship slot of an outpost. While the slot holds a catalogue ship, the ship loops forever: turn
// towards a docking angle on the outpost's asteroid and fly there, mine until its hold is full, turn
// and fly back to its docking point, and unload into the outpost's cargo hold (waiting while that is
// full). Turns take |angle| / 180 s; flights take distance / (speed x outpost speedMult) s and follow
// the speed and rotation curves.
#include <array>
#include <string>

#include "field/MineralLoad.h"
#include "field/ShipState.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace drift {

class Asteroid;
struct FieldMultipliers;
class LaserLine;
class Outpost;
class WorldChain;

class MiningShip : public Component {
public:
    // --- State. The debris countdown first: the frame loop's Update reads it beside the component's
    // own flags, in one cache line.
    float nextCheck = 1;     // seconds to the next debris check
    ShipState state = ShipState::Docked;
    int index = -1;  // catalogue ship in this slot; -1 = empty, ship hidden
    MineralLoad currentLoad;
    double speed = 1;        // units per second
    double miningSpeed = 1;  // tons per second
    double efficiency = 10;
    std::string shipSprite;  // picture of the ship in the field

    // --- Scene data.
    std::array<float, 6> lateralSpeeds{-0.33f, -0.25f, -0.125f, 0.125f, 0.25f, 0.33f};
    AnimationCurve speedCurve;
    AnimationCurve rotationCurve;

    // --- Links: set by Setup, and by the recipe for the parts of the ship.
    Outpost* dock = nullptr;
    Asteroid* target = nullptr;
    GameObject* dockPos = nullptr;
    GameObject* miningPos = nullptr;
    LaserLine* laser = nullptr;
    GameObject* laserImpact = nullptr;

    // Binds the ship to an outpost slot and starts it.
    void Setup(int newIndex, GameObject* dockPoint, GameObject* minePoint, Outpost* outpost, Asteroid* asteroid);
    // Puts another catalogue ship (or -1) into the slot: back to the docking point with an empty
    // hold, stats from the catalogue, and a fresh trip. -1 hides the ship and stops it at once.
    void Setup(int newIndex);
    // Re-reads the stats when the catalogue upgraded this ship type.
    void CheckUpgrades(int shipIndex);
    // Hold capacity = catalogue capacity x the outpost's capacity multiplier.
    void RefreshCapacity();

    // Effective rates with the outpost's and the field's multipliers.
    double MiningRate() const;
    double EffectiveEfficiency() const;
    double FlyRate() const;

    // Estimated gold per second (travel time included); miningSpeed without an asteroid.
    double GetGPS() const;
    // x / (x + 1) with x = capacity / mining speed.
    double GetMiningPercent() const;

    bool Running() const;

    std::string TypeName() const override { return "MiningShip"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // One turn or one flight in progress; each Step call advances it by a frame.
    struct Turn {
        float from = 0, delta = 0, duration = 0, elapsed = 0;
    };
    struct Flight {
        Vec3 from, to;
        float fromHeading = 0, toHeading = 0, distance = 0, progress = 0;
    };

    const FieldMultipliers& Multipliers() const;
    void ReadStats();
    void PlaceAtDock();
    void StopTrip();
    void CheckDebris();
    Vec3 Position() const { return gameObject().WorldPosition(); }
    float Heading() const { return gameObject().WorldRotation(); }
    void SetHeading(float degrees) { gameObject().SetWorldRotation(degrees); }
    void ShowLaser(bool shown);
    // The outpost's space when the ship flies under its outpost (as the recipe builds it), else
    // nullptr; the three below then map through it instead of walking the parents, with the same bits.
    const WorldChain* ParentSpace() const;
    Vec3 PositionIn(const WorldChain* space) const;
    void SetPositionIn(const WorldChain* space, Vec3 world);
    void SetHeadingIn(const WorldChain* space, float degrees);

    void ChooseSpot();
    Turn BeginTurn(Vec3 towards) const;
    bool StepTurn(Turn& turn, float driftSpeed, float dt);
    Flight BeginFlight(Vec3 to, float toHeading) const;
    bool StepFlight(Flight& flight, float dt);
    void StepMining(float driftSpeed, float dt);
    bool StepUnload(float dt);
    // Moves the ship sideways from `position`, its world position now.
    void Drift(const WorldChain* space, float driftSpeed, float dt, Vec3 position);

    // The trip loop, one routine for the ship's whole life in the slot.
    Routine TripLoop();
    Routine MiningEffect();

    mutable const FieldMultipliers* multipliers_ = nullptr;
    RoutineHandle trip_;
    RoutineHandle effect_;
    ScopedSubscription<int> upgradeSubscription_;
};

}  // namespace drift
