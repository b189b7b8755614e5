#include "rewards/Vault.h"

#include "core/CurrencyControllerStatics.h"
#include "platform/engine/Scene.h"

namespace drift {

Vault* Vault::Instance() { return Scene::Active()->Instance<Vault>(); }

void Vault::Awake() {
    scene().SetInstance(this);
    vaultGems_.Bind(scene().Statics<CurrencyControllerStatics>().OnVaultGems, [this](int32_t n) { AddGemsToVault(n); });
}

void Vault::AddGemsToVault(int32_t count) {
    if (setup)
        gemsInVault += count;
    else
        poolToAdd += count;
}

}  // namespace drift
