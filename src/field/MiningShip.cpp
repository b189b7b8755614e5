/*
 * Flies one mining ship round its loop: turn and fly to a spot by the asteroid, mine until the
 * hold is full, turn and fly home, unload into the outpost's hold, start again. Setup ends the
 * earlier trip, resets the ship and starts TripLoop, a routine that advances the Step functions
 * once per frame. The trip, the debris check in Update and the mining effect share the state
 * field, and the last two act only while it is Mining. Rates are worked out from the ship's stats
 * and the current multipliers at each use, so a change takes effect in mid-trip.
 */
#include "field/MiningShip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "field/Asteroid.h"
#include "field/Bearing.h"
#include "field/DebrisManager.h"
#include "field/EffectManager.h"
#include "field/FieldMultipliers.h"
#include "field/LaserLine.h"
#include "field/Outpost.h"
#include "fleet/ShipManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WorldChain.h"
#include "rewards/VIPManager.h"

namespace drift {

namespace {
constexpr float kTurnDegreesPerSecond = 180;
constexpr float kImpactSpin = 360;          // degrees per second
constexpr float kMiningEffectSeconds = 0.2f;
constexpr float kShipScale = 0.15f;         // laser distances are in world units; the ship is scaled
constexpr float kDebrisCheckSeconds = 1;
constexpr float kDebrisChance = 0.01f;
constexpr double kDebrisMinutes = 60;
constexpr int kMaxDebrisGems = 5;

// The scene's clock without Component::time()'s calls (read on every frame by every ship).
const Time& Clock(const Component& c) { return c.gameObject().scene().time(); }

// Every mining laser pulses in step: one sine a frame for all of them, not one a ship.
float LaserWidth(double time) {
    // The phase starts as NaN, whose bits match no ordinary time, so the first call computes a
    // width. Later calls at the same time return the stored one. The width swings between 0.15 and
    // 0.25.
    thread_local float phase = std::numeric_limits<float>::quiet_NaN(), width = 0;
    const float at = float(time) * 30;
    if (std::bit_cast<uint32_t>(at) != std::bit_cast<uint32_t>(phase)) {
        phase = at;
        width = 0.2f + 0.05f * std::sin(at);
    }
    return width;
}
// GameObject::Right() of an object whose world rotation is `degrees`, with the same expression.
Vec3 RightAt(float degrees) {
    const Vec3 v{1, 0, 0};
    if (degrees == 0) return v;
    const float r = degrees * kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

// ---- Slot and stats -------------------------------------------------------------------------------

void MiningShip::Setup(int newIndex, GameObject* dockPoint, GameObject* minePoint, Outpost* outpost, Asteroid* asteroid) {
    dockPos = dockPoint;
    miningPos = minePoint;
    dock = outpost;
    target = asteroid;
    Setup(newIndex);
}

void MiningShip::Setup(int newIndex) {
    index = newIndex;
    // The old trip is stopped first; it would otherwise go on moving the ship and filling the hold
    // that are reset below.
    StopTrip();
    currentLoad.Reset();
    PlaceAtDock();
    state = ShipState::Docked;
    ShowLaser(false);
    // A negative index means an empty slot: the ship has been docked and emptied by now, and is
    // hidden without reading stats or starting a trip.
    if (newIndex < 0) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    ReadStats();
    // TripLoop uses these three without checking them, so a ship that lacks one stays docked.
    if (dock && target && miningPos) trip_ = StartRoutine(TripLoop());
}

void MiningShip::ReadStats() {
    ShipManager* catalogue = ShipManager::Instance();
    // An index the catalogue does not hold leaves the earlier stats in place.
    if (!catalogue || !catalogue->IsValid(index)) {
        log().Error("MiningShip: ship " + std::to_string(index) + " is not in the catalogue");
        return;
    }
    shipSprite = catalogue->GetShipSprite(index);
    speed = catalogue->GetFlySpeed(index);
    efficiency = catalogue->GetEfficiency(index);
    miningSpeed = catalogue->GetMiningSpeed(index);
    RefreshCapacity();
}

void MiningShip::CheckUpgrades(int shipIndex) {
    // The upgrade event carries a ship index, and ships with another index ignore it.
    if (shipIndex == index) ReadStats();
}

void MiningShip::RefreshCapacity() {
    if (index < 0) return;
    ShipManager* catalogue = ShipManager::Instance();
    if (!catalogue || !catalogue->IsValid(index)) return;
    // Only the limit changes, not the minerals aboard. A limit raised during mining prolongs it;
    // one lowered to the load or below makes the hold read as full and ends it.
    currentLoad.SetCapacity(catalogue->GetCapacity(index) * (dock ? dock->capacityMult : 1.0));
}

double MiningShip::MiningRate() const {
    // A miningSpeed of 4 with an outpost multiplier of 1.5 and a global one of 2 gives 12 a
    // second, so a frame of 0.05 s asks the asteroid for 0.6.
    return miningSpeed * (dock ? dock->mineSpeedMult : 1.0) * Multipliers().globalMineSpeedMult;
}

double MiningShip::EffectiveEfficiency() const {
    return efficiency * Multipliers().efficiencyMult * (dock ? dock->efficiencyMult : 1.0);
}

// The scene's multipliers live as long as the scene: looked up once.
const FieldMultipliers& MiningShip::Multipliers() const {
    if (!multipliers_) multipliers_ = &FieldMultipliers::Of(scene());
    return *multipliers_;
}

double MiningShip::FlyRate() const { return speed * (dock ? dock->speedMult : 1.0); }

double MiningShip::GetGPS() const {
    if (!target) return miningSpeed;
    // Only the mining rate and the efficiency go in; flying speed and hold size play no part in
    // this figure.
    return target->GetGoldEarnedPerSecond(MiningRate(), EffectiveEfficiency());
}

double MiningShip::GetMiningPercent() const {
    // x is the seconds needed to fill the hold at the unmultiplied speed, and the result is
    // mining's share of a trip whose other steps take one second: 30 tons at 10 a second give x =
    // 3 and 0.75.
    double x = currentLoad.maxCapacity / miningSpeed;
    return x / (x + 1);
}

bool MiningShip::Running() const { return scene().routines().IsRunning(trip_); }

// ---- Lifecycle ------------------------------------------------------------------------------------

void MiningShip::OnEnable() {
    // Hiding the ship already stopped its routines; a trip started by Setup before the ship woke
    // (inside a scene build) must keep running.
    upgradeSubscription_.Bind(scene().Statics<ShipManagerStatics>().OnShipUpgrade,
                              [this](int shipIndex) { CheckUpgrades(shipIndex); });
}

void MiningShip::OnDisable() { upgradeSubscription_.Reset(); }
void MiningShip::OnDestroy() { upgradeSubscription_.Reset(); }

void MiningShip::Update() {
    nextCheck -= Clock(*this).deltaTime;
    if (nextCheck > 0) return;
    // The countdown restarts from the full second instead of carrying the overshoot, so a long
    // frame causes one check, not several.
    nextCheck = kDebrisCheckSeconds;
    CheckDebris();
}

void MiningShip::CheckDebris() {
    if (state != ShipState::Mining || !target || !target->DebrisReady()) return;
    // At one check a second, a 1% chance means debris about once in 100 seconds of mining with the
    // asteroid ready.
    if (!(random().Value() < kDebrisChance)) return;
    VIPManager* vip = VIPManager::Instance();
    // A GPS of 5 and a VIP value of 2 give 5 x 2 x 60 = 600 gold. Without a VIP manager the gold
    // is 0, and gems can still be drawn.
    double gold = GetGPS() * (vip ? vip->GetValue(VIPCategory::Debris) : 0.0) * kDebrisMinutes;
    int gems = random().Range(0, kMaxDebrisGems + 1);
    Vec3 at = laserImpact ? laserImpact->WorldPosition() : Position();
    if (DebrisManager* debris = DebrisManager::Instance()) debris->CreateDebris(gold, gems, at, target->DebrisIndex());
    target->ResetCooldown();
}

void MiningShip::StopTrip() {
    // The effect is a routine of its own, so it needs its own stop. Clearing both handles keeps
    // Running() from asking about an old trip.
    StopRoutine(trip_);
    StopRoutine(effect_);
    trip_ = {};
    effect_ = {};
}

void MiningShip::PlaceAtDock() {
    if (!dockPos) return;
    gameObject().SetWorldPosition(dockPos->WorldPosition());
    SetHeading(dockPos->WorldRotation());
}

void MiningShip::ShowLaser(bool shown) {
    if (laser) laser->gameObject().SetActive(shown);
    if (laserImpact) laserImpact->SetActive(shown);
}

// ---- Trip steps -----------------------------------------------------------------------------------

void MiningShip::ChooseSpot() {
    auto [distance, laserDistance] = target->GetMiningDistance();
    float angle = target->GetMiningAngle();
    Vec3 centre = target->gameObject().WorldPosition();
    // The angle is in radians, clockwise from straight up: with the centre at (2, 1) and a
    // distance of 3, angle 0 gives (2, 4).
    Vec3 spot = centre + Vec3{std::sin(angle), std::cos(angle), 0} * distance;
    spot.z = 1;
    miningPos->SetWorldPosition(spot);
    miningPos->SetWorldRotation(BearingDegrees(spot, centre));
    // The laser's points are local to the ship, so the world distance is divided by the ship's
    // scale: 0.3 world units become 2 local ones. The beam then runs along local y through 0.25,
    // 1.125 and 2.
    Vec3 impact{0, laserDistance / kShipScale, 0};
    if (laserImpact) laserImpact->localPosition = impact;
    Vec3 from{0, 0.25f, 0};
    if (laser) laser->points = {from, (from + impact) * 0.5f, impact};
    state = ShipState::ToMine;
}

MiningShip::Turn MiningShip::BeginTurn(Vec3 towards) const {
    Turn t;
    t.from = Heading();
    // DeltaAngle takes the shorter way round: from 350 to 10 degrees is +20, not -340, and lasts
    // 20 / 180, about 0.11 s.
    t.delta = mathf::DeltaAngle(t.from, BearingDegrees(Position(), towards));
    t.duration = std::fabs(t.delta) / kTurnDegreesPerSecond;
    return t;
}

bool MiningShip::StepTurn(Turn& turn, float driftSpeed, float dt) {
    turn.elapsed += dt;
    // Time is clamped to the turn's duration, so a long last frame does not read the curve past
    // its end; a turn without duration goes straight to its final heading.
    float k = turn.duration > 0 ? rotationCurve.Evaluate(std::min(turn.elapsed / turn.duration, 1.0f)) : 1.0f;
    const WorldChain* space = ParentSpace();
    SetHeadingIn(space, turn.from + turn.delta * k);
    // Drift follows the ship's right-hand side, so it must come after the new heading is set.
    if (driftSpeed != 0) Drift(space, driftSpeed, dt, PositionIn(space));
    return turn.elapsed >= turn.duration;
}

MiningShip::Flight MiningShip::BeginFlight(Vec3 to, float toHeading) const {
    Flight f;
    f.from = Position();
    f.to = to;
    f.fromHeading = Heading();
    f.toHeading = toHeading;
    f.distance = Vec3::Distance(f.from, to);
    return f;
}

bool MiningShip::StepFlight(Flight& flight, float dt) {
    // A flight of no length (or with nothing to fly on) arrives at once.
    double rate = FlyRate();
    if (flight.distance <= 0) {
        flight.progress = 1;
    } else if (rate > 0) {
        // With dt 0.1, a rate of 5 and a distance of 10, progress grows by 0.05. The rate is read
        // again each frame, so an upgrade speeds up a flight under way; at a rate of 0 the ship
        // holds its place.
        flight.progress += float(dt * rate / flight.distance);
    }
    float f = std::min(flight.progress, 1.0f);
    const WorldChain* space = ParentSpace();
    SetPositionIn(space, mathf::Lerp(flight.from, flight.to, speedCurve.Evaluate(f)));
    SetHeadingIn(space, mathf::LerpAngle(flight.fromHeading, flight.toHeading, rotationCurve.Evaluate(f)));
    return flight.progress >= 1;
}

void MiningShip::StepMining(float driftSpeed, float dt) {
    target->Mine(MiningRate() * dt, currentLoad, EffectiveEfficiency());
    if (laser) laser->width = LaserWidth(Clock(*this).time);
    // Turning in place leaves the ship's world position as it was: it is read once for both. The
    // parent's heading is read once too: SetHeading and Right() would each walk up the parents for it.
    GameObject& g = gameObject();
    const GameObject* parent = g.parent();
    const WorldChain* space = ParentSpace();
    const Vec3 position = PositionIn(space);
    const float bearing = BearingDegrees(position, target->Centre());
    const float parentHeading = space ? space->WorldRotation() : parent ? parent->WorldRotation() : 0.0f;
    // The local rotation is what the parent's heading leaves over: a bearing of 90 under a parent
    // at 30 gives 60.
    g.localRotation = parent ? bearing - parentHeading : bearing;
    if (driftSpeed != 0) {
        const float heading = parent ? parentHeading + g.localRotation : g.localRotation;
        // The sideways step uses the heading just set towards the rock's centre. Since the ship is
        // turned to the centre again each frame, these steps carry it round the rock.
        SetPositionIn(space, position + RightAt(heading) * -(dt * driftSpeed));
    }
    if (laserImpact) laserImpact->localRotation += kImpactSpin * dt;
}

void MiningShip::Drift(const WorldChain* space, float driftSpeed, float dt, Vec3 position) {
    if (driftSpeed == 0) return;
    if (!space) {
        gameObject().SetWorldPosition(position + gameObject().Right() * -(dt * driftSpeed));
        return;
    }
    // Right() of the world rotation the space gives (the parent's heading plus the ship's own).
    SetPositionIn(space, position + RightAt(space->WorldRotation() + gameObject().localRotation) * -(dt * driftSpeed));
}

const WorldChain* MiningShip::ParentSpace() const {
    // The outpost's chain is valid only for its direct children. For a ship parented elsewhere
    // nullptr makes the In helpers fall back to the object's own world position and rotation.
    if (!dock || gameObject().parent() != &dock->gameObject()) return nullptr;
    return dock->ShipSpace();
}

Vec3 MiningShip::PositionIn(const WorldChain* space) const {
    return space ? space->TransformPoint(gameObject().localPosition) : Position();
}

void MiningShip::SetPositionIn(const WorldChain* space, Vec3 world) {
    if (space)
        gameObject().localPosition = space->InverseTransformPoint(world);
    else
        gameObject().SetWorldPosition(world);
}

void MiningShip::SetHeadingIn(const WorldChain* space, float degrees) {
    if (space)
        gameObject().localRotation = degrees - space->WorldRotation();
    else
        SetHeading(degrees);
}

bool MiningShip::StepUnload(float dt) {
    if (currentLoad.Empty()) return true;
    MineralLoad& hold = dock->cargo;
    if (hold.Full()) return false;  // wait docked until the cargo ship has taken the load
    // The last portion is cut to what is left, so unloading never adds minerals the ship did not have.
    double portion = std::min(double(dt) * currentLoad.maxCapacity, currentLoad.TotalMinerals());
    // The portion is turned into a share of capacity because that is what GetPercentOfCapacity
    // takes. With a capacity of 100 and dt 0.02, 2 tons leave as a share of 0.02, split by the
    // load's mix; a full hold needs about a second.
    MineralLoad::Amounts amounts = currentLoad.GetPercentOfCapacity(
        currentLoad.maxCapacity > 0 ? portion / currentLoad.maxCapacity : 1.0);
    hold.AddMinerals(amounts);
    currentLoad.Remove(amounts);
    return currentLoad.Empty();
}

// ---- Trip loop ------------------------------------------------------------------------------------

Routine MiningShip::TripLoop() {
    for (;;) {
        // Out to a docking angle on the asteroid.
        ChooseSpot();
        Turn turn = BeginTurn(miningPos->WorldPosition());
        // A ship already facing its goal skips the turn and does not spend a frame on it.
        if (turn.duration > 0)
            do co_await NextFrame{};
            while (!StepTurn(turn, 0, Clock(*this).deltaTime));
        Flight out = BeginFlight(miningPos->WorldPosition(), miningPos->WorldRotation());
        do co_await NextFrame{};
        while (!StepFlight(out, Clock(*this).deltaTime));

        // Mine until the hold is full.
        state = ShipState::Mining;
        ShowLaser(true);
        // The state must already be Mining here, because the effect's loop ends as soon as it
        // finds any other state.
        effect_ = StartRoutine(MiningEffect());
        // One drift speed is drawn per trip and used again in the turn for home, so the sideways
        // motion does not stop abruptly when mining ends.
        float driftSpeed = lateralSpeeds[size_t(random().Range(0, int(lateralSpeeds.size())))];
        while (!currentLoad.Full()) {
            co_await NextFrame{};
            StepMining(driftSpeed, Clock(*this).deltaTime);
        }

        // Back to the docking point.
        state = ShipState::ToDock;
        ShowLaser(false);
        // The dock is read after mining, so the flight home aims at where it is now, not where it
        // was at departure. Without a dock point the ship goes to the outpost's own position.
        Vec3 home = dockPos ? dockPos->WorldPosition() : dock->gameObject().WorldPosition();
        float homeHeading = dockPos ? dockPos->WorldRotation() : 0.0f;
        Turn back = BeginTurn(home);
        if (back.duration > 0)
            do co_await NextFrame{};
            while (!StepTurn(back, driftSpeed, Clock(*this).deltaTime));
        Flight in = BeginFlight(home, homeHeading);
        do co_await NextFrame{};
        while (!StepFlight(in, Clock(*this).deltaTime));
        // Sets the exact docking heading, whatever value the rotation curve ended on.
        SetHeading(homeHeading);
        state = ShipState::Docked;

        // Unload into the outpost's hold, then start the next trip.
        while (!currentLoad.Empty()) {
            co_await NextFrame{};
            // The result is not needed, as the loop tests the load itself. While the outpost's
            // hold is full nothing is moved, and the ship tries again each frame.
            StepUnload(Clock(*this).deltaTime);
        }
    }
}

Routine MiningShip::MiningEffect() {
    // The state is tested after each wait and before the next emission, so no effect appears once
    // the ship has left Mining.
    while (state == ShipState::Mining) {
        if (EffectManager* effects = EffectManager::Instance()) {
            Vec3 at = laserImpact ? laserImpact->WorldPosition() : Position();
            effects->EmitAt(target->RockID(), at, 1);
        }
        co_await WaitSeconds{kMiningEffectSeconds};
    }
}

}  // namespace drift
