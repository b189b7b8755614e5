/*
 * Switches boosts on and off by writing multipliers that belong to the field's scene. The Tap
 * boost is the exception, as it goes to the mining station. The bonus also runs a routine that
 * sparkles over asteroids with outposts for as long as boostActive stays true.
 */
#include "field/FieldBoosts.h"

#include "field/Asteroid.h"
#include "field/EffectManager.h"
#include "field/GameManager.h"
#include "field/MiningStation.h"
#include "field/Outpost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace drift {

namespace {
constexpr int kSparkleParticles = 1;
}  // namespace

FieldMultipliers& FieldBoosts::Multipliers() const { return FieldMultipliers::Of(field_.scene()); }

void FieldBoosts::EnableBoost(BoostType type, double magnitude) {
    FieldMultipliers& m = Multipliers();
    switch (type) {
        case BoostType::Tap:
            if (MiningStation* station = MiningStation::Instance()) station->SetMultiplier(magnitude);
            break;
        case BoostType::MineSpeed: m.globalMineSpeedMult = magnitude; break;
        case BoostType::CargoSpeed: m.cargoShipSpeedMult = magnitude; break;
        // The magnitude is a percentage here but a plain factor in the other cases: 50 gives 50 /
        // 100 + 1 = 1.5.
        case BoostType::Efficiency: m.efficiencyMult = magnitude / 100 + 1; break;
    }
}

// Puts back the neutral factor 1 instead of an earlier value, so boosts of one type do not stack.
void FieldBoosts::DisableBoost(BoostType type) {
    FieldMultipliers& m = Multipliers();
    switch (type) {
        case BoostType::Tap:
            if (MiningStation* station = MiningStation::Instance()) station->SetMultiplier(1);
            break;
        case BoostType::MineSpeed: m.globalMineSpeedMult = 1; break;
        case BoostType::CargoSpeed: m.cargoShipSpeedMult = 1; break;
        case BoostType::Efficiency: m.efficiencyMult = 1; break;
    }
}

void FieldBoosts::SetBonusActive(bool active) {
    Multipliers().boostMultiplier = active ? 2 : 1;
    // Must be set before Sparkle starts, because its loop tests the flag first. Clearing it is
    // also what ends the loop, at its next wake-up.
    boostActive = active;
    if (!active) return;
    // A bonus switched on again while the old loop still sleeps, up to 0.66 s, would otherwise
    // leave two loops running.
    field_.StopRoutine(sparkleRoutine_);
    sparkleRoutine_ = field_.StartRoutine(Sparkle());
}

// Writes the same multiplier as SetBonusActive but leaves boostActive and the sparkles alone.
void FieldBoosts::SetDoubleEvent(bool active) { Multipliers().boostMultiplier = active ? 2 : 1; }

Routine FieldBoosts::Sparkle() {
    while (boostActive) {
        if (EffectManager* effects = EffectManager::Instance())
            for (Outpost* o : field_.outposts)
                if (o->asteroid) effects->EmitAt("sparkleBurst", o->asteroid->gameObject().WorldPosition(), kSparkleParticles);
        // A fresh random wait each round gives two to three rounds a second without a regular
        // beat.
        co_await WaitSeconds{field_.random().Range(0.33f, 0.66f)};
    }
}

}  // namespace drift
