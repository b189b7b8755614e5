#include <gtest/gtest.h>

#include "panels/TierText.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Text.h"

namespace drift {
namespace {

TEST(TierText, ShowsWholePercentAndHidesAbsentTiers) {
    Scene scene;
    TierText bar;
    bar.label = scene.CreateObject("Label")->AddComponent<Text>();
    struct Case {
        double share;
        const char* text;
        float width;
        bool shown;
    } cases[] = {{0.456, "45%", 45.6f, true}, {0, "0%", 0, false}, {0.29, "29%", 29, true}, {1, "100%", 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        bar.Setup(c.share);
        EXPECT_EQ(bar.label->text, c.text);
        EXPECT_NEAR(bar.flexibleWidth, c.width, 1e-4);
        EXPECT_EQ(bar.label->gameObject().activeSelf(), c.shown);
    }
}

}  // namespace
}  // namespace drift
