/*
 * Checks fades of a canvas group's alpha, or of a graphic's colour when there is no group, by
 * stepping a scene in frames of a sixtieth of a second. Fades run on game time unless real time is
 * asked for, and a new fade replaces the one in progress. The last test covers how group alphas
 * combine down the hierarchy.
 */
#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Fader.h"
#include "platform/widgets/Image.h"

namespace drift {
namespace {

constexpr float kFrame = 1 / 60.f;

struct FadedGroup {
    Scene scene;
    GameObject* object = scene.CreateObject("Overlay");
    CanvasGroup* group = object->AddComponent<CanvasGroup>();
    Fader* fader = object->AddComponent<Fader>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
};

TEST(Fader, GameTimeFadeIsLinearAndEndsOnItsLastFrame) {
    FadedGroup f;
    f.group->alpha = 0;
    f.fader->FadeTo(0.6f, 0.5f);  // 30 frames
    f.Frames(1);
    // One frame of thirty gives 0.6 / 30 = 0.02, so the fade already moves on the first step after
    // it is started.
    EXPECT_NEAR(f.group->alpha, 0.6f * 1 / 30, 1e-5);
    f.Frames(14);
    EXPECT_NEAR(f.group->alpha, 0.3f, 1e-5);
    f.Frames(14);
    EXPECT_NEAR(f.group->alpha, 0.6f * 29 / 30, 1e-5);
    EXPECT_TRUE(f.fader->fading());
    f.Frames(1);
    // Compared exactly, because the last frame must land on the target itself and not on a sum of
    // rounded steps.
    EXPECT_EQ(f.group->alpha, 0.6f);
    EXPECT_FALSE(f.fader->fading());
}

TEST(Fader, GameTimeFadeStandsStillAtTimeScaleZeroWhileRealTimeRuns) {
    FadedGroup f;
    f.scene.time().timeScale = 0;
    f.fader->FadeTo(0, 0.5f);
    f.Frames(60);
    EXPECT_EQ(f.group->alpha, 1);
    EXPECT_TRUE(f.fader->fading());

    // Replaces the stalled fade. Fifteen frames are 0.25 of the 0.5 seconds, so the alpha is half
    // way even though the time scale is still zero.
    f.fader->FadeTo(0, 0.5f, /*realtime=*/true);
    f.Frames(15);
    EXPECT_NEAR(f.group->alpha, 0.5f, 1e-5);
    f.Frames(15);
    EXPECT_EQ(f.group->alpha, 0);
    EXPECT_FALSE(f.fader->fading());
}

TEST(Fader, RestartCancelsAndZeroDurationSetsAtOnce) {
    FadedGroup f;
    f.fader->FadeTo(0, 1);
    f.Frames(30);
    EXPECT_NEAR(f.group->alpha, 0.5f, 1e-5);
    // A duration of zero sets the alpha within the call and drops the fade that was half done,
    // with no frame needed.
    f.fader->FadeTo(1, 0);
    EXPECT_EQ(f.group->alpha, 1);
    EXPECT_FALSE(f.fader->fading());
    f.Frames(60);
    EXPECT_EQ(f.group->alpha, 1);  // the cancelled fade does not come back

    // A new fade starts from where the alpha is now.
    f.fader->FadeTo(0, 1);
    f.Frames(30);
    f.fader->FadeTo(1, 0.5f);
    f.Frames(15);
    // The first fade was at 0.5 after half its second. Half of the new fade then covers half of
    // the way from 0.5 to 1, giving 0.75.
    EXPECT_NEAR(f.group->alpha, 0.75f, 1e-5);
}

TEST(Fader, FadesAGraphicsColourWhenThereIsNoGroup) {
    Scene scene;
    GameObject* label = scene.CreateObject("Label");
    Image* image = label->AddComponent<Image>();
    image->color = {1, 0.5f, 0, 1};
    Fader* fader = label->AddComponent<Fader>();
    fader->FadeTo(0, 0.25f, true);
    scene.Advance(0.25);
    // Only the alpha may change; red, green and blue keep their values.
    EXPECT_EQ(image->color, (Color{1, 0.5f, 0, 0}));
}

TEST(Fader, DeactivationEndsTheFadeAndAnInactiveFadeSetsAtOnce) {
    FadedGroup f;
    f.fader->FadeTo(0, 1);
    f.Frames(6);
    f.object->SetActive(false);
    EXPECT_FALSE(f.fader->fading());
    // Read after the deactivation, so the check is that sixty more frames do not move it, whatever
    // the value is.
    float stopped = f.group->alpha;
    f.Frames(60);
    EXPECT_EQ(f.group->alpha, stopped);
    // The object is still inactive and gets no frames to fade in, so the target is set at once
    // instead of being left pending.
    f.fader->FadeTo(0.25f, 1);
    EXPECT_EQ(f.group->alpha, 0.25f);
}

TEST(CanvasGroup, AlphaMultipliesDownTheHierarchy) {
    Scene scene;
    GameObject* root = scene.CreateObject("Root");
    root->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* mid = root->CreateChild("Mid");
    GameObject* leaf = mid->CreateChild("Leaf");
    auto* leafGroup = leaf->AddComponent<CanvasGroup>();
    leafGroup->alpha = 0.5f;
    // "Mid" has no group of its own and takes the root's 0.5. The leaf multiplies that by its own
    // 0.5 to get 0.25, and a disabled group counts as 1.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*mid), 0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.25f);
    leafGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.5f);
}

}  // namespace
}  // namespace drift
