/*
 * Checks that a StateFade follows the Animator's state on the same object. Playing the hide state
 * cuts input off at the next step, while alpha and scale change gradually over the fade time; the
 * show state brings them back. The fixture builds the objects and steps once, and the tests then
 * play a state, advance the scene and read the CanvasGroup, the button and the scale.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/StateFade.h"

namespace drift {
namespace {

struct FadingHud {
    Scene scene;
    Animator* anim = nullptr;
    StateFade* fade = nullptr;
    Button* button = nullptr;
    FadingHud() {
        scene.Build([&] {
            GameObject* hud = scene.CreateObject("HUD");
            anim = hud->AddComponent<Animator>();
            fade = hud->AddComponent<StateFade>();
            fade->showState = "In";
            fade->hideState = "Out";
            fade->seconds = 0.4f;
            button = hud->CreateChild("Button")->AddComponent<Button>();
        });
        scene.Step(1 / 60.f);
    }
    // The fixture adds no CanvasGroup itself; the one found here is made by the fade.
    CanvasGroup* group() { return fade->gameObject().GetComponent<CanvasGroup>(); }
};

TEST(StateFade, HideTakesInputAwayAtOnceAndFadesOutWhileGrowing) {
    FadingHud f;
    ASSERT_NE(f.group(), nullptr) << "made its own group";
    EXPECT_EQ(f.group()->alpha, 1) << "no state yet: untouched";
    EXPECT_TRUE(f.button->IsInteractable());

    f.anim->Play("Out");
    f.scene.Step(1 / 60.f);
    EXPECT_FALSE(f.button->IsInteractable());
    EXPECT_FALSE(f.group()->blocksRaycasts);
    // About 0.217 s of the 0.4 s fade have passed, roughly half, so the bounds are loose and do
    // not depend on the exact curve.
    f.scene.Advance(0.2);
    EXPECT_GT(f.group()->alpha, 0.2f);
    EXPECT_LT(f.group()->alpha, 0.8f);
    EXPECT_GT(f.fade->gameObject().localScale.x, 1);
    // The total is now about 0.517 s, past the end of the fade, so the final values can be
    // compared exactly.
    f.scene.Advance(0.3);
    EXPECT_EQ(f.group()->alpha, 0);
    EXPECT_FLOAT_EQ(f.fade->gameObject().localScale.y, f.fade->hiddenScale);
    EXPECT_FALSE(f.button->IsInteractable());
}

TEST(StateFade, ShowBringsInputAndLookBackAndOtherStatesLeaveThemAlone) {
    FadingHud f;
    f.anim->Play("Out");
    f.scene.Advance(0.5);
    f.anim->Play("In");
    f.scene.Step(1 / 60.f);
    EXPECT_TRUE(f.button->IsInteractable());
    EXPECT_LT(f.group()->alpha, 0.1f);
    f.scene.Advance(0.5);
    EXPECT_EQ(f.group()->alpha, 1);
    EXPECT_EQ(f.fade->gameObject().localScale.x, 1);

    // A value that neither end of the fade would give, so any write caused by the unrelated state
    // would show.
    f.group()->alpha = 0.5f;
    f.anim->Play("Somewhere else");
    f.scene.Advance(0.5);
    EXPECT_EQ(f.group()->alpha, 0.5f);
}

}  // namespace
}  // namespace drift
