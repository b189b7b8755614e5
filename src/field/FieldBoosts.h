#pragma once
// The game manager's boosts and multipliers: the boosts switch the field-wide multipliers
// (FieldMultipliers, kept per scene) and the station's tap multiplier; the double-income bonus
// doubles income and, while it runs, sparkles over every outpost's asteroid.
#include "field/FieldMultipliers.h"
#include "platform/engine/Routine.h"
#include "rewards/BoostType.h"

namespace drift {

class GameManager;

class FieldBoosts {
public:
    explicit FieldBoosts(GameManager& field) : field_(field) {}

    bool boostActive = false;  // the double-income bonus runs

    FieldMultipliers& Multipliers() const;
    double GlobalMultiplier() const { return Multipliers().GlobalMultiplier(); }
    double IncomeMultiplier() const { return Multipliers().IncomeMultiplier(); }

    // Tap: the station's multiplier; MineSpeed, CargoSpeed: the magnitude; Efficiency: 1 + magnitude
    // / 100. Disabling puts the value back to 1.
    void EnableBoost(BoostType type, double magnitude);
    void DisableBoost(BoostType type);
    // The double-income bonus: income x 2 and the sparkles while active.
    void SetBonusActive(bool active);
    // A double-income event: income x 2 while active, without sparkles.
    void SetDoubleEvent(bool active);

private:
    Routine Sparkle();

    GameManager& field_;
    RoutineHandle sparkleRoutine_;
};

}  // namespace drift
