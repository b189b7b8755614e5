#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/TierProbability.h"
#include "panels/TierText.h"
#include "platform/engine/Scene.h"
#include "platform/engine/GameObject.h"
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

// The same rock read "56%" on its panel and "57%" in the list: every whole share, and a share made
// as a rock's composition makes it (cut hundredths plus the remainder), reads alike in both.
TEST(TierText, ListAndPanelShowTheSamePercentForEveryShare) {
    Scene scene;
    TierText bar;
    bar.label = scene.CreateObject("Bar")->AddComponent<Text>();
    TierProbability line;
    line.panel = scene.CreateObject("Line");
    line.label = line.panel->AddComponent<Text>();
    std::vector<double> shares{0.456, 0.66 + (1 - (0.66 + 0.33))};  // the second: 0.66 and the rest
    for (int p = 1; p <= 100; ++p) shares.push_back(p / 100.0);
    for (double share : shares) {
        SCOPED_TRACE(share);
        bar.Setup(share);
        line.Setup(share);
        const std::string percent = bar.label->text.substr(0, bar.label->text.size() - 1);
        EXPECT_EQ(line.label->text, percent + "% COMMON");
    }
    line.Setup(0.57);
    EXPECT_EQ(line.label->text, "57% COMMON");
}

}  // namespace
}  // namespace drift
