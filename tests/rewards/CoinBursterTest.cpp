#include <gtest/gtest.h>

#include "core/CurrencyController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Text.h"
#include "rewards/CoinBurster.h"

namespace drift {
namespace {

TEST(CoinBurster, GoldBurstPaysWithoutTheLedgersGainLabel) {
    Scene scene;
    GameObject* managers = scene.CreateObject("Managers");
    CurrencyController* ledger = managers->AddComponent<CurrencyController>();
    ledger->wasLoaded = true;  // no new-player gold
    int labelsMade = 0;
    ledger->popoffTemplate = [&labelsMade](Scene& s, GameObject* parent) {
        ++labelsMade;
        GameObject* label = s.CreateObject("GainLabel", parent);
        label->AddComponent<Text>();
        return label;
    };
    CoinBurster* burster = managers->AddComponent<CoinBurster>();
    scene.Step(1 / 60.f);
    double before = ledger->CurrentGold();

    burster->NewBurst(CurrencyType::Gold, {10, 10}, 6, 250);
    EXPECT_DOUBLE_EQ(ledger->CurrentGold() - before, 250);
    EXPECT_EQ(labelsMade, 0);  // the coins are the effect
}

}  // namespace
}  // namespace drift
