#include "rewards/NumberCounterUpper.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/CurrencyController.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Text.h"

namespace drift {
namespace {

TEST(NumberCounterUpper, RollsTowardsItsTargetEverMoreSlowlyAndShowsIt) {
    Scene scene;
    GameObject* label = scene.CreateObject("Gold");
    Text* text = label->AddComponent<Text>();
    NumberCounterUpper* counter = label->AddComponent<NumberCounterUpper>();
    counter->outputText = text;
    counter->ResetCounter(0);
    EXPECT_EQ(text->text, "0");

    counter->SetVisualUpdate(1000);
    scene.Advance(1.0);
    // About 63% of the way after a second at speed 1: (1 - 1/60)^60 of the distance is left.
    EXPECT_NEAR(counter->current, 1000 * (1 - std::pow(1 - 1 / 60.0, 60)), 1.0);
    EXPECT_EQ(text->text, CurrencyController::FormatToString(counter->current));
    EXPECT_GT(label->localScale.x, 1.0f);  // swelling mid-roll

    scene.Advance(30.0);
    EXPECT_NEAR(counter->current, 1000, 1e-3);
    EXPECT_EQ(text->text, "1k");
    EXPECT_NEAR(label->localScale.x, 1.0f, 1e-3);  // back to rest
}

// The HUD's counter may be hidden (the tutorial shows the interface bit by bit): it still follows the
// ledger, so it shows the real gold when it appears.
TEST(NumberCounterUpper, FollowsTheLedgersGoldWhileHidden) {
    Scene scene;
    CurrencyController* ledger = scene.CreateObject("Ledger")->AddComponent<CurrencyController>();
    GameObject* label = scene.CreateObject("Gold");
    NumberCounterUpper* counter = label->AddComponent<NumberCounterUpper>();
    counter->FollowGold();
    label->SetActive(false);

    ledger->AddCurrency(250, CurrencyType::Gold, false);
    EXPECT_EQ(counter->end, ledger->totalGold);
    EXPECT_EQ(counter->lerp, 0);
    ledger->ResetMoney();
    EXPECT_EQ(counter->current, 0);
    EXPECT_EQ(counter->end, 0);
    EXPECT_EQ(counter->lerp, 1);

    NumberCounterUpper* other = scene.CreateObject("Other")->AddComponent<NumberCounterUpper>();
    ledger->AddCurrency(40, CurrencyType::Gold, false);
    EXPECT_EQ(other->end, 0) << "only the counter told to follows the ledger";
}

}  // namespace
}  // namespace drift
