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

}  // namespace
}  // namespace drift
