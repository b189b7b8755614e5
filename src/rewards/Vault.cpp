#include "rewards/Vault.h"

#include "platform/engine/Scene.h"

namespace drift {

Vault* Vault::Instance() { return Scene::Active()->Instance<Vault>(); }

void Vault::Awake() { scene().SetInstance(this); }

void Vault::AddGemsToVault(int32_t count) {
    if (setup)
        gemsInVault += count;
    else
        poolToAdd += count;
}

}  // namespace drift
