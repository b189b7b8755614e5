#include "rewards/CoinBurster.h"

#include "core/CurrencyController.h"
#include "platform/engine/Scene.h"

namespace drift {

CoinBurster* CoinBurster::Instance() { return Scene::Active()->Instance<CoinBurster>(); }

void CoinBurster::Awake() { scene().SetInstance<CoinBurster>(this); }

void CoinBurster::NewBurst(CurrencyType type, Vec2 from, int count, double toAdd) {
    if (toAdd <= 0) return;
    CurrencyController* ledger = CurrencyController::Instance();
    if (!ledger) {
        log().Warning("Coin burst without a currency controller: nothing paid");
        return;
    }
    // The burst is the effect: no gain label from the ledger on top.
    ledger->AddCurrency(toAdd, type, false);
}

}  // namespace drift
