/*
 * Drives a tutorial banner through its displays, counter, visibility and pulse, reading the
 * results from the widgets it writes to. Each test builds its own fixture and picks a record from
 * allOptions with SetDisplay. The counter test selects "gold" first, because that record sets the
 * goal of 500 that SetValue is measured against. The pulse test also runs scene frames, since it
 * samples the scale as time passes.
 */
#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "tutorial/TutorialBanner.h"

namespace drift {
namespace {

struct BannerFixture {
    Scene scene;
    TutorialBanner* banner = nullptr;

    BannerFixture() {
        scene.Build([&] {
            GameObject* root = scene.CreateObject("Banner");
            banner = root->AddComponent<TutorialBanner>();
            banner->beforeText = scene.CreateObject("Before", root)->AddComponent<Text>();
            banner->afterText = scene.CreateObject("After", root)->AddComponent<Text>();
            banner->counterText = scene.CreateObject("Counter", root)->AddComponent<Text>();
            banner->image = scene.CreateObject("Image", root)->AddComponent<Image>();
            banner->fillBar = scene.CreateObject("Fill", root)->AddComponent<Slider>();
            // After the name, each record holds pairs of a switch and its value: before text,
            // image, after text and counter goal. So "gold" has no before text, shows the "coin"
            // image and "Earn gold", and counts to 500.
            banner->allOptions = {{"scan", true, "Find out what it holds", false, "", true, "Tap SCAN", false, 0},
                                  {"gold", false, "", true, "coin", true, "Earn gold", true, 500},
                                  {"scan", true, "a second record of a name", false, "", false, "", false, 0}};
        });
    }
};

TEST(TutorialBanner, ADisplayShowsExactlyItsParts) {
    BannerFixture f;
    // The call goes through Instance() while the checks read f.banner, so this also shows that the
    // two are the same object.
    TutorialBanner::Instance()->SetDisplay("scan", false);
    EXPECT_TRUE(f.banner->IsActive());
    EXPECT_EQ(f.banner->beforeText->text, "Find out what it holds") << "the first record of a name wins";
    EXPECT_TRUE(f.banner->beforeText->gameObject().activeSelf());
    EXPECT_TRUE(f.banner->afterText->gameObject().activeSelf());
    EXPECT_FALSE(f.banner->image->gameObject().activeSelf());
    EXPECT_FALSE(f.banner->counterText->gameObject().activeSelf());
    EXPECT_FALSE(f.banner->fillBar->gameObject().activeSelf());

    // Reuses the banner that still shows "scan", so parts the new record lacks must be switched
    // off, not just left unset.
    f.banner->SetDisplay("gold", false);
    EXPECT_FALSE(f.banner->beforeText->gameObject().activeSelf());
    EXPECT_TRUE(f.banner->image->gameObject().activeSelf());
    EXPECT_EQ(f.banner->image->sprite, "coin");
    EXPECT_EQ(f.banner->counterText->text, "0/500");
    EXPECT_TRUE(f.banner->fillBar->gameObject().activeSelf());
}

TEST(TutorialBanner, TheCounterCutsToWholeNumbersAndStopsAtItsMaximum) {
    BannerFixture f;
    f.banner->SetDisplay("gold", false);
    struct Case {
        double value;
        const char* counter;
        float fill;
    };
    // The text is cut but the bar is not: 320.7 reads "320/500" while the fill is 320.7 / 500 =
    // 0.6414, far enough from 320 / 500 = 0.64 for the tolerance to tell them apart. 800 is
    // limited to 500, and 499.99 must not round up to a finished count.
    for (const Case& c : {Case{320.7, "320/500", 0.6414f}, Case{800, "500/500", 1.0f}, Case{0, "0/500", 0.0f},
                          Case{499.99, "499/500", 0.99998f}}) {
        f.banner->SetValue(c.value);
        EXPECT_EQ(f.banner->counterText->text, c.counter) << c.value;
        EXPECT_NEAR(f.banner->fillBar->value(), c.fill, 1e-4) << c.value;
    }
    f.banner->SetupCounter(0);
    // The value is limited to the goal of 0, so a plain division for the bar would be 0 / 0.
    f.banner->SetValue(3);
    EXPECT_EQ(f.banner->counterText->text, "0/0");
    EXPECT_EQ(f.banner->fillBar->value(), 1.0f) << "a goal of nothing is full, not NaN";
}

TEST(TutorialBanner, AnUnknownDisplayShowsTheBannerAsItWasAndHideFillsItHidden) {
    BannerFixture f;
    f.banner->SetDisplay("scan", true);
    EXPECT_FALSE(f.banner->IsActive()) << "filled but kept hidden";
    EXPECT_EQ(f.banner->afterText->text, "Tap SCAN");
    // An unknown name leaves the texts of "scan" in place, but the hide argument still counts:
    // false brings the banner up.
    f.banner->SetDisplay("no such goal", false);
    EXPECT_TRUE(f.banner->IsActive());
    EXPECT_EQ(f.banner->afterText->text, "Tap SCAN");
    f.banner->DisableBanner();
    EXPECT_FALSE(f.banner->IsActive());
    f.banner->EnableBanner();
    EXPECT_TRUE(f.banner->IsActive());
}

TEST(TutorialBanner, APulseJumpsAndSettlesBackToNormalSize) {
    BannerFixture f;
    f.banner->SetDisplay("scan", false);
    f.banner->Pulse();
    f.scene.Step(1.0f / 60);
    // Kept as the size of a single pulse after one frame; the double pulse at the end must give
    // the same number.
    const float first = f.banner->gameObject().localScale.x;
    EXPECT_GT(first, 1.2f);
    EXPECT_LE(first, 1.25f);
    f.scene.Advance(0.3);
    EXPECT_LT(f.banner->gameObject().localScale.x, first);
    f.scene.Advance(1.5);
    // An exact zero needs a decay that really ends; one that only shrank by a fraction each frame
    // would leave a remainder. It also gives the next pulses the same starting point as the first.
    EXPECT_EQ(f.banner->lerp, 0.0f);
    EXPECT_FLOAT_EQ(f.banner->gameObject().localScale.x, 1.0f);
    f.banner->Pulse();
    f.banner->Pulse();  // twice in a row: one pulse, not a bigger one
    f.scene.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(f.banner->gameObject().localScale.x, first);
}

}  // namespace
}  // namespace drift
