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

void CoinBurster::AddGoldWithEffect(double toAdd) {
    // The default origin arrives with the burst layer; the count is drawn all the same.
    NewBurst(CurrencyType::Gold, Vec2{}, random().Range(3, 6), toAdd);
}

void CoinBurster::AddGemsWithEffect(double toAdd) {
    NewBurst(CurrencyType::Diamonds, Vec2{}, random().Range(3, 6), toAdd);
}

}  // namespace drift
