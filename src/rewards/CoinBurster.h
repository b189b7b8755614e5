#pragma once
// Plays the reward bursts (one per scene): coins fly from a screen position to the currency's display
// and the amount is paid. For now the amount is paid at once; the flight comes with the burst layer.
#include "core/CurrencyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class CoinBurster : public Component {
public:
    static CoinBurster* Instance();

    // A burst of count coins from a screen position paying toAdd of the currency (nothing when
    // toAdd <= 0).
    void NewBurst(CurrencyType type, Vec2 from, int count, double toAdd);
    // A gold burst of 3 to 5 coins from the default origin.
    void AddGoldWithEffect(double toAdd);
    // A gem burst of 3 to 5 pictures from the default origin.
    void AddGemsWithEffect(double toAdd);

protected:
    void Awake() override;
};

}  // namespace drift
