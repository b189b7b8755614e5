#pragma once
// The gem vault: collects the gems that debris carries until the player claims them. (Claims, labels
// and saving come with the vault screen; here only the ledger's way in: from its creation it takes
// the gems the ledger adds as CurrencyType::Vault.)
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace drift {

class Vault : public Component {
public:
    static Vault* Instance();

    int32_t gemsInVault = 0;
    // Gems that arrived before set-up; added to the vault when it is set up.
    int32_t poolToAdd = 0;
    bool setup = false;

    void AddGemsToVault(int32_t count);

protected:
    void Awake() override;

private:
    ScopedSubscription<int32_t> vaultGems_;
};

}  // namespace drift
