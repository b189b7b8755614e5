/*
 * Runs one outpost: mining ships fill its hold and a cargo ship carries full loads away for gold.
 * Setup makes a new outpost and Load restores a saved one; both end in FinishSetup.
 * SetupMiningShips must come after either, since it needs the asteroid and ship list they set.
 * miningShips holds the saved catalogue numbers and ships the live objects, matched slot by slot.
 * SetupAugments folds the augments into multipliers for the ships and estimates. Start launches
 * CargoRun, which loops between waiting for a full hold, flying and paying.
 */
#include "field/Outpost.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <stdexcept>

#include "core/CurrencyController.h"
#include "core/FieldText.h"
#include "core/Sounds.h"
#include "core/TierHelper.h"
#include "field/Asteroid.h"
#include "field/Bearing.h"
#include "field/BezierPoint.h"
#include "field/FieldMultipliers.h"
#include "field/GameManagerStatics.h"
#include "field/IAsteroidField.h"
#include "field/MiningShip.h"
#include "field/Path.h"
#include "field/PathLine.h"
#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/SaveStore.h"
#include "records/StatTracker.h"
#include "rewards/AugmentManager.h"

namespace drift {

namespace {
// Asteroid index, level, name and ship list. The augment field that Save writes fifth is optional
// on loading.
constexpr size_t kRequiredFields = 4;

std::string Quote(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

// ---- Build and restore ----------------------------------------------------------------------------

void Outpost::Setup(int asteroidNumber, Asteroid* onAsteroid, int outpostIndex, double cargoCapacity,
                    BezierPoint* mainShipPoint) {
    asteroid = onAsteroid;
    asteroidIndex = asteroidNumber;
    index = outpostIndex;
    outpostName = "Outpost #" + std::to_string(index + 1);
    FinishSetup(cargoCapacity, mainShipPoint);
}

// Reads a record such as "3^2^Outpost #1^0,-1^", the form Save writes. Values are parsed into
// locals first, so the format errors thrown here leave the outpost's fields as they were. Smaller
// damage is repaired and noted instead.
void Outpost::Load(const std::string& text, int outpostIndex, double cargoCapacity, BezierPoint* mainShipPoint,
                   std::vector<std::string>* repairs) {
    const std::string where = "Outpost record " + std::to_string(outpostIndex);
    std::vector<std::string> notes;
    // Notes are collected and handed on at the end, so a record that is refused reports its error
    // without a list of repairs.
    auto repaired = [&](const std::string& what) { notes.push_back(where + ": " + what); };
    std::vector<std::string> f = FieldText::Split(text, '^');
    if (f.size() < kRequiredFields)
        throw SaveFormatError(where + " has " + std::to_string(f.size()) + " fields, needs at least 4: " + Quote(text));

    int savedAsteroid = 0, savedLevel = 0;
    if (!FieldText::TryParseInt(f[0], savedAsteroid))
        throw SaveFormatError(where + ": asteroid index " + Quote(f[0]) + " is not a number");
    if (!FieldText::TryParseInt(f[1], savedLevel)) repaired("level " + Quote(f[1]) + " is not a number; read as 0");
    // Upgrades stop at the last level; below 0 there would be no ship slot at all.
    const int level = std::clamp(savedLevel, 0, maxLevel);
    if (level != savedLevel)
        repaired("level " + std::to_string(savedLevel) + " is beyond the levels 0 to " + std::to_string(maxLevel) +
                 "; read as " + std::to_string(level));

    std::vector<std::string> slots = FieldText::Split(f[3], ',');
    if (slots.size() > size_t(kShipSlots)) {
        repaired("lists " + std::to_string(slots.size()) + " ships, an outpost has " + std::to_string(kShipSlots) +
                 " slots; the first " + std::to_string(kShipSlots) + " are kept: " + Quote(f[3]));
        slots.resize(size_t(kShipSlots));
    }
    std::array<int, kShipSlots> savedShips;
    // Slots that the record does not list stay at -1, which means empty.
    savedShips.fill(-1);
    ShipManager* catalogue = ShipManager::Instance();
    for (size_t i = 0; i < slots.size(); ++i) {
        int ship = 0;
        if (!FieldText::TryParseInt(slots[i], ship)) repaired("slot " + std::to_string(i) + " value " + Quote(slots[i]) + " is not a number; read as 0");
        // With no catalogue in the scene, numbers from 0 up are taken as they stand.
        if (ship < -1 || (ship >= 0 && catalogue && !catalogue->IsValid(ship))) {
            repaired("slot " + std::to_string(i) + " holds ship " + std::to_string(ship) +
                     ", which is not in the catalogue; the slot is left empty");
            ship = -1;
        }
        savedShips[i] = ship;
    }

    IAsteroidField* field = IAsteroidField::Find(scene());
    Asteroid* onAsteroid = field ? field->GetAsteroid(savedAsteroid) : nullptr;
    if (!onAsteroid)
        throw SaveFormatError(where + ": asteroid " + std::to_string(savedAsteroid) + " is not in the field");

    asteroidIndex = savedAsteroid;
    asteroid = onAsteroid;
    currentLevel = level;
    outpostName = f[2];
    miningShips = savedShips;
    index = outpostIndex;
    // Augments come after this call. LoadAugments ends in SetupAugments, which works out the
    // multipliers from the loaded slots.
    FinishSetup(cargoCapacity, mainShipPoint);
    if (f.size() > kRequiredFields) LoadAugments(f[4]);
    for (const std::string& note : notes) {
        if (repairs) repairs->push_back(note);
        else log().Warning(note);
    }
}

// Shared end of Setup and Load. The hold is replaced by an empty one, so minerals waiting in it
// are not carried over, and Save does not write them either.
void Outpost::FinishSetup(double cargoCapacity, BezierPoint* mainShipPoint) {
    mainShip = mainShipPoint;
    cargo = MineralLoad(cargoCapacity);
    if (hub && hub->WorldPosition().x > 0) hub->localRotation = 90;
    // The route needs both ends. If a link is missing, totalDistance keeps its earlier value.
    if (cargoPath && cargoBay && mainShip) {
        cargoPath->Setup(*cargoBay, *mainShip);
        totalDistance = PathLine::GetTotalDistance(*cargoBay, *mainShip);
    }
    RefreshAugmentDisplay();
}

void Outpost::SetupMiningShips(const Prefab& shipTemplate) {
    if (!asteroid) {
        log().Error("Outpost " + outpostName + ": no asteroid to set its ships up on");
        return;
    }
    // Empty slots get a ship object too, set up with -1 and therefore hidden, so that SetShip can
    // later fill the slot without building anything.
    for (int i = 0; i < kShipSlots; ++i) {
        GameObject* made = scene().Instantiate(shipTemplate, &gameObject());
        MiningShip* ship = made ? made->GetComponentInChildren<MiningShip>(true) : nullptr;
        if (!ship) {
            log().Error("Outpost: the mining ship template has no MiningShip");
            continue;
        }
        // The marker is a child of the asteroid, so it follows when the asteroid moves or turns.
        // Each slot has its own, which lets ships mine at different spots.
        GameObject* marker = asteroid->gameObject().CreateChild("MiningPoint" + std::to_string(i + 1));
        // A slot without a docking point of its own docks at the outpost's centre object.
        GameObject* dockPoint = size_t(i) < dockingPoints.size() && dockingPoints[size_t(i)]
                                    ? dockingPoints[size_t(i)]
                                    : &gameObject();
        ship->Setup(miningShips[size_t(i)], dockPoint, marker, this, asteroid);
        ships[size_t(i)] = ship;
    }
}

std::string Outpost::Save() const {
    std::string shipList;
    for (int i = 0; i < kShipSlots; ++i) shipList += (i ? "," : "") + std::to_string(miningShips[size_t(i)]);
    return std::to_string(asteroidIndex) + "^" + std::to_string(currentLevel) + "^" + outpostName + "^" + shipList +
           "^" + SaveAugments();
}

// ---- Ship slots -----------------------------------------------------------------------------------

int Outpost::GetShipAtIndex(int slot) const {
    if (slot < 0 || slot >= kShipSlots) return -1;
    return miningShips[size_t(slot)];
}

void Outpost::SetShip(int slot, int shipIndex) {
    if (slot < 0 || slot >= kShipSlots) return;
    // The list is changed even if no ship object exists yet; SetupMiningShips then passes the
    // number on when it builds the ship.
    miningShips[size_t(slot)] = shipIndex;
    if (MiningShip* ship = ships[size_t(slot)]) ship->Setup(shipIndex);
}

// ---- Augments -------------------------------------------------------------------------------------

const Augment* Outpost::GetAugment(int slot) const {
    if (slot < 0 || slot >= kAugmentSlots || !augments[size_t(slot)]) return nullptr;
    // This points into the slot itself, so callers must not keep it past a RemoveAugment or
    // LoadAugments.
    return &*augments[size_t(slot)];
}

void Outpost::SetAugment(int slot, const Augment& augment) {
    if (slot < 0 || slot >= kAugmentSlots) return;
    augments[size_t(slot)] = augment;
    SetupAugments();
}

void Outpost::RemoveAugment(int slot) {
    if (slot < 0 || slot >= kAugmentSlots) return;
    augments[size_t(slot)].reset();
    SetupAugments();
}

void Outpost::SetupAugments() {
    double oldCapacityMult = capacityMult;
    mineSpeedMult = speedMult = capacityMult = efficiencyMult = 1;
    AugmentManager* kinds = AugmentManager::Instance();
    for (const auto& augment : augments) {
        if (!augment) continue;
        double magnitude = kinds ? kinds->GetMagnitude(augment->augmentEffect, augment->augmentTier) : 0.0;
        switch (augment->augmentEffect) {
            case AugmentEffect::MineSpeed: mineSpeedMult += magnitude / 100; break;
            case AugmentEffect::FlySpeed: speedMult += magnitude / 100; break;
            case AugmentEffect::Capacity: capacityMult += magnitude / 100; break;
            case AugmentEffect::Efficiency: efficiencyMult += magnitude / 100; break;
        }
    }
    // A ship's hold size has this multiplier worked in, so it must be refreshed when the value
    // changes. Slots without a ship object are passed over.
    if (capacityMult != oldCapacityMult)
        for (MiningShip* ship : ships)
            if (ship) ship->RefreshCapacity();
    RefreshAugmentDisplay();
}

std::string Outpost::SaveAugments() const {
    std::string text;
    for (int i = 0; i < kAugmentSlots; ++i) {
        // The separator is written for empty slots as well, because an augment's place in the text
        // is its slot number. An augment in slot 1 alone is saved with a "#" before it.
        if (i) text += "#";
        if (augments[size_t(i)]) text += augments[size_t(i)]->SaveAugment();
    }
    return text;
}

void Outpost::LoadAugments(const std::string& text) {
    // Clearing first means that a text with fewer parts than slots leaves the rest empty. Parts
    // beyond the last slot are ignored.
    for (auto& a : augments) a.reset();
    if (!text.empty()) {
        std::vector<std::string> parts = FieldText::Split(text, '#');
        for (size_t i = 0; i < parts.size() && i < size_t(kAugmentSlots); ++i)
            if (!parts[i].empty()) augments[i] = Augment::FromText(parts[i]);
    }
    SetupAugments();
}

int Outpost::AugmentsAvailable() const {
    // One slot opens at level 0 and another at every second level, up to kAugmentSlots: levels 0
    // and 1 give 1, levels 2 and 3 give 2, level 4 gives 3.
    return std::min(kAugmentSlots, int(std::ceil((currentLevel + 1) * 0.5)));
}

void Outpost::RefreshAugmentDisplay() {
    if (!augmentDisplay) return;
    // Child i of the display stands for slot i; the loop ends at whichever runs out first.
    for (int i = 0; i < augmentDisplay->childCount() && i < kAugmentSlots; ++i)
        augmentDisplay->GetChild(i)->SetActive(augments[size_t(i)].has_value());
}

// ---- Upgrades -------------------------------------------------------------------------------------

double Outpost::OutpostCost(int outpostIndex, int level) {
    if (outpostIndex <= 0 && level <= 0) return 100;
    // The price triples per outpost and doubles per level: outpost index 2 at level 3 costs 100 x
    // 9 x 8 = 7200.
    return 100 * std::pow(3.0, outpostIndex) * std::pow(2.0, level);
}

void Outpost::Upgrade() {
    CurrencyController* ledger = CurrencyController::Instance();
    if (!ledger) return;
    // The cost is read before the level rises, so the player pays the price of the current level.
    // Having exactly that much gold is enough.
    double cost = GetUpgradeCost();
    if (cost > ledger->GetCurrency(CurrencyType::Gold)) return;
    Sounds::Play(scene(), "Upgrade", 1);
    ledger->AddCurrency(-cost, CurrencyType::Gold, false);
    currentLevel += 1;
    StatTracker::Increment("outpostUpgrades", 1);
}

// ---- Estimates ------------------------------------------------------------------------------------

double Outpost::GetGoldPerSecond() const {
    double total = 0;
    for (int i = 0; i < kShipSlots; ++i)
        if (miningShips[size_t(i)] >= 0 && ships[size_t(i)]) total += ships[size_t(i)]->GetGPS();
    return total * FieldMultipliers::Of(scene()).GlobalMultiplier();
}

double Outpost::GetTotalMinedPerSecond() const {
    ShipManager* catalogue = ShipManager::Instance();
    if (!catalogue) return 0;
    double total = 0;
    for (int ship : miningShips)
        if (catalogue->IsValid(ship)) total += catalogue->GetMiningSpeed(ship) * mineSpeedMult;
    return 0.5 * total;
}

double Outpost::GetTotalGoldPerSecond() const {
    double gold = GetGoldPerSecond();
    // Seconds to fill the hold. If nothing is mined, a positive capacity divided by 0.0 is
    // infinity, so the next test returns the plain gold rate.
    double fill = cargo.maxCapacity / GetTotalMinedPerSecond();
    double travel = totalDistance / cargoSpeed;
    if (fill >= travel) return gold;
    // The hold fills faster than the cargo ship flies, so income shrinks to fill / travel.
    // Capacity 100 at 10 tons per second fills in 10 s; with a 20 s flight the factor is 1 - 10 /
    // 20 = 0.5.
    return gold * (1 - (travel - fill) / travel);
}

bool Outpost::GetCurrentlyMining() const {
    for (int ship : miningShips)
        if (ship >= 0) return true;
    return false;
}

float Outpost::GetPercentageFull() const { return float(cargo.TotalMinerals() / cargo.maxCapacity); }

// ---- Lifecycle and cargo run ----------------------------------------------------------------------

void Outpost::OnEnable() {
    auto& statics = scene().Statics<GameManagerStatics>();
    // Both handlers capture this, so OnDisable and OnDestroy must drop the subscriptions before
    // the outpost is gone.
    capacitySubscription_.Bind(statics.OnCargoCapacityChange, [this](double tons) { SetCargoCapacity(tons); });
    speedSubscription_.Bind(statics.OnCargoSpeedChange, [this](float s) { SetCargoSpeed(s); });
}

void Outpost::OnDisable() {
    capacitySubscription_.Reset();
    speedSubscription_.Reset();
}

void Outpost::OnDestroy() { OnDisable(); }

void Outpost::Start() { StartCargoRun(); }

void Outpost::LookAtShipSpace() const {
    shipSpaceFrame_ = time().frameCount;
    // The stored space is kept while it still matches and taken anew otherwise. The frame number
    // beside it tells which frame the answer belongs to.
    shipSpaceTaken_ = shipSpace_.StillMatches() || shipSpace_.Take(gameObject());
}

void Outpost::StartCargoRun() {
    // Without both ends no run starts, so nothing here empties the hold and ships that find it
    // full go on waiting.
    if (!cargoBay || !mainShip) {
        log().Error("Outpost " + outpostName + ": no cargo route (bay or station bay missing)");
        return;
    }
    if (cargoShip) cargoShip->SetActive(false);
    cargoRun_ = StartRoutine(CargoRun());
}

Routine Outpost::CargoRun() {
    for (;;) {
        // At least one frame between deliveries, so an empty hold of no capacity cannot spin.
        do co_await NextFrame{};
        while (!cargo.Full());

        MineralLoad::Amounts load = cargo.GetLoad();
        // The load is copied out and the hold emptied before take-off, so the mining ships can
        // unload during the flight. The next load leaves after this one has arrived.
        cargo.Reset();
        delivering_ = true;
        Path path(*cargoBay, *mainShip);
        Vec3 at = cargoBay->Point();
        if (cargoShip) {
            cargoShip->SetActive(true);
            cargoShip->SetWorldPosition(at);
        }
        for (;;) {
            Vec3 next;
            // Speed and multiplier are read again each frame, so a change takes effect in
            // mid-flight.
            bool arrived = path.TraversePath(
                float(cargoSpeed * time().deltaTime * FieldMultipliers::Of(scene()).cargoShipSpeedMult), next);
            if (cargoShip && path.SegmentCount() > 0) {
                // The cargo ship flies in this object's space, as the mining ships do.
                const WorldChain* space = cargoShip->parent() == &gameObject() ? ShipSpace() : nullptr;
                // Two equal points have no bearing between them, so the ship keeps its heading in
                // a frame without movement.
                if (next != at) {
                    const float heading = BearingDegrees(at, next);
                    // The local angle is the world heading less the outpost's own rotation:
                    // heading 90 under an outpost turned by 30 gives 60.
                    if (space)
                        cargoShip->localRotation = heading - space->WorldRotation();
                    else
                        cargoShip->SetWorldRotation(heading);
                }
                if (space)
                    cargoShip->localPosition = space->InverseTransformPoint(next);
                else
                    cargoShip->SetWorldPosition(next);
                at = next;
            }
            // Leaving before the wait pays the load in the same frame in which the ship arrives.
            if (arrived) break;
            co_await NextFrame{};
        }
        if (cargoShip) cargoShip->SetActive(false);
        delivering_ = false;

        // Listeners get the amounts before the gold is booked, and delivering_ is already false by
        // then.
        OnCargoDelivered.Raise(load);
        const double gold = TierHelper::Worth(load);
        // The income multiplier is the one in force on arrival, not at take-off.
        if (CurrencyController* ledger = CurrencyController::Instance())
            ledger->AddCurrency(gold * FieldMultipliers::Of(scene()).IncomeMultiplier(), CurrencyType::Gold, true);
    }
}

}  // namespace drift
