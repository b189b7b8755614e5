#pragma once
// The ledger's per-scene "static" fields and events: how it tells the features above core (the
// statistics, the tutorial count, the gold counter, the vault, the game manager) without knowing
// them. Listeners subscribe; every event is raised only when it has handlers, synchronously inside
// the ledger's operation.
#include <cstdint>

#include "platform/engine/Event.h"

namespace drift {

struct CurrencyControllerStatics {
    // Gold was added: the balance and the sum of every gain, after the addition.
    Event<double, double> OnGoldEarned;  // totalGold, totalGoldEver
    // Gold was paid: the amount paid (positive).
    Event<double> OnGoldSpent;
    // The balance to show changed (after any addition, and at load): the gold counter rolls to it.
    Event<double> OnGoldShown;
    // The balance was reset or is first shown (a new game, a load): the gold counter shows it at once,
    // without a roll.
    Event<double> OnGoldReset;
    // Whole gems for the gem vault.
    Event<int32_t> OnVaultGems;
    // The recovery from gold that loaded as NaN asks for this many hours of the field's gold per
    // second; the game manager pays it. Without a listener nothing is paid.
    Event<float> OnPayHoursOfGold;
    // Selects the scientific number form for every amount on screen (the player's notation preference,
    // ui/NumberNotation). Change it through SetScientific so the texts already shown are redone.
    bool useScientific = false;
    // The number form changed: whatever shows an amount formats it again.
    Event<> OnNotationChanged;
    void SetScientific(bool on) {
        if (useScientific == on) return;
        useScientific = on;
        OnNotationChanged.Raise();
    }
};

}  // namespace drift
