/*
 * Checks that the blur value eases towards its target frame by frame and that drawing depends on
 * the eased value, not on the target. A test builds a BlurRig, sets a target with SetBlur, steps
 * the scene by hand and then reads currentBlur and ShouldDraw. Nothing moves until the scene is
 * stepped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Scene.h"
#include "ui/GaussianTest.h"

namespace drift {
namespace {

struct BlurRig {
    BlurRig() { blur = scene.CreateObject("Camera")->AddComponent<GaussianTest>(); }
    Scene scene;
    GaussianTest* blur = nullptr;
};

TEST(GaussianTest, EasesAtRateFourAndDrawsOnlyPastTheThreshold) {
    BlurRig rig;
    rig.blur->SetBlur(0.004f);
    EXPECT_EQ(rig.blur->currentBlur, 0.0f) << "setting only moves the target";
    // 0.004 * (1 - (14/15)^n) first exceeds 0.001 at the fifth frame of 1/60 s.
    for (int frame = 1; frame <= 4; ++frame) rig.scene.Step(1.0f / 60.0f);
    EXPECT_NEAR(rig.blur->currentBlur, 0.004f * (1 - std::pow(14.0f / 15.0f, 4.0f)), 1e-7);
    EXPECT_FALSE(rig.blur->ShouldDraw());
    rig.scene.Step(1.0f / 60.0f);
    EXPECT_TRUE(rig.blur->ShouldDraw());
    EXPECT_FLOAT_EQ(rig.blur->BlurSize(), rig.blur->currentBlur);

    rig.blur->SetBlur(0);
    rig.scene.Advance(2.0);
    EXPECT_LT(rig.blur->currentBlur, 0.001f);
    EXPECT_FALSE(rig.blur->ShouldDraw());
}

TEST(GaussianTest, LongFrameLandsOnTheTargetWithoutOvershoot) {
    BlurRig rig;
    rig.blur->SetBlur(0.004f);
    // Rate four times one second is four times the distance, so the step has to be cut to the
    // whole way; exact equality also rules out stopping just short.
    rig.scene.Step(1.0f);
    EXPECT_EQ(rig.blur->currentBlur, 0.004f);
}

TEST(GaussianTest, SwitchedOffOrDuringAGalaxyTransitionIsNotDrawn) {
    BlurRig rig;
    rig.blur->SetBlur(0.004f);
    rig.scene.Step(1.0f);
    ASSERT_TRUE(rig.blur->ShouldDraw());
    rig.blur->useBlur = false;
    EXPECT_FALSE(rig.blur->ShouldDraw());
    // Switched back on so that the transition is the one reason left for not drawing.
    rig.blur->useBlur = true;
    rig.blur->transitionAmount = 0.5f;  // the galaxy transition owns the frame
    EXPECT_FALSE(rig.blur->ShouldDraw());
}

TEST(GaussianTest, FallsBackToTheDefaultShaderWhenGivenNone) {
    BlurRig rig;
    EXPECT_EQ(rig.blur->postprocessMaterial, "Custom/Gaussian");
}

}  // namespace
}  // namespace drift
