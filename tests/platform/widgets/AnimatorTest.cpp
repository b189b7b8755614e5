/*
 * Covers an animator that tracks a named state and how long it has been in it. Bools and triggers
 * are mapped to state names, setting them switches the state, and the scene's clock moves the
 * state time on, so the tests alternate between setting and advancing.
 */
#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/widgets/Animator.h"

namespace drift {
namespace {

constexpr float kFrame = 1 / 60.f;

// The scene must stay declared before the animator, whose initialiser creates an object in it.
struct ScreenAnimator {
    Scene scene;
    Animator* anim = scene.CreateObject("Screen")->AddComponent<Animator>();
    ScreenAnimator() { anim->MapBool("Open", "Show", "Hide"); }
};

TEST(Animator, MappedBoolPlaysItsStateAndTimesIt) {
    ScreenAnimator f;
    EXPECT_FALSE(f.anim->GetBool("Open"));
    // The second argument is the answer for a bool that was never set.
    EXPECT_TRUE(f.anim->GetBool("Missing", true));
    f.anim->SetBool("Open", true);
    EXPECT_TRUE(f.anim->IsInState("Show"));
    EXPECT_FLOAT_EQ(f.anim->StateTime(), 0);
    f.scene.Advance(0.25);
    f.anim->SetBool("Open", true);  // same state: its time runs on
    f.scene.Advance(0.25);
    EXPECT_NEAR(f.anim->StateTime(), 0.5f, 1e-5);
    // Normalised time is the state time over the given length, here 0.5 / 0.5.
    EXPECT_FLOAT_EQ(f.anim->NormalizedTime(0.5f), 1);

    f.anim->SetBool("Open", false);
    EXPECT_EQ(f.anim->CurrentState(), "Hide");
    f.scene.Step(kFrame);
    EXPECT_NEAR(f.anim->StateTime(), kFrame, 1e-6);
    EXPECT_NEAR(f.anim->NormalizedTime(0.5f), kFrame / 0.5f, 1e-5);
}

TEST(Animator, StateTimeIsGameTimeUnlessUnscaled) {
    ScreenAnimator f;
    f.anim->Play("Show");
    f.scene.time().timeScale = 0;
    f.scene.Advance(1);
    EXPECT_FLOAT_EQ(f.anim->StateTime(), 0);
    f.anim->unscaledTime = true;
    f.anim->Play("Show");  // replaying restarts the clock
    f.scene.Advance(0.5);
    EXPECT_NEAR(f.anim->StateTime(), 0.5f, 1e-5);
}

TEST(Animator, TriggersPlayWhenMappedAndWaitOtherwise) {
    ScreenAnimator f;
    f.anim->MapTrigger("Pop", "Bounce");
    f.anim->SetTrigger("Pop");
    EXPECT_TRUE(f.anim->IsInState("Bounce"));
    // "Shake" has no mapping, so it stays raised until it is consumed, which reports it and clears
    // it.
    f.anim->SetTrigger("Shake");
    EXPECT_TRUE(f.anim->GetTrigger("Shake"));
    EXPECT_TRUE(f.anim->ConsumeTrigger("Shake"));
    EXPECT_FALSE(f.anim->GetTrigger("Shake"));
}

}  // namespace
}  // namespace drift
