/*
 * Checks how the manager keeps its stack of screens and what the Back key, the two block flags,
 * the blur and the dimming do with it. Screens come from the rig and are opened directly, while
 * Back goes through the scene's input as a key held for one frame. An opening screen ignores Back
 * until its animation is over, so the tests wait 0.6 s after an opening before they press it,
 * except where that rule itself is tested.
 */
#include <gtest/gtest.h>

#include "ui/ScreenRig.h"

namespace drift {
namespace {

using testing::ScreenRig;
using Sounds = std::vector<std::string>;

TEST(UIManager, OpeningOverAScreenHidesItAndBackWalksTheStackDown) {
    struct Case {
        const char* platform;
        int movesToBack;
    };
    for (Case c : {Case{"Android", 1}, Case{"Linux", 0}}) {
        SCOPED_TRACE(c.platform);
        ScreenRig rig(c.platform);
        UIScreen* a = rig.AddScreen("A");
        UIScreen* b = rig.AddScreen("B");

        a->Open();
        rig.Wait(0.6);
        b->Open();
        // One Click for each opening, then the Close that goes with hiding A.
        EXPECT_EQ(rig.TakeSounds(), (Sounds{"Click", "Click", "Close"}));
        EXPECT_EQ(rig.Stack(), (std::vector<UIScreen*>{a, b}));
        EXPECT_FALSE(a->IsOpen());
        EXPECT_FALSE(ScreenRig::AnimatorOpen(a));
        // The hide animation is still running after 0.4 s and over after 0.6 s, so the object is
        // switched off somewhere between.
        rig.Wait(0.4);
        EXPECT_TRUE(a->gameObject().activeSelf()) << "hidden screen plays its hide animation first";
        rig.Wait(0.2);
        EXPECT_FALSE(a->gameObject().activeSelf());

        // Back removes only the top screen. A never left the stack, so it is shown again at once:
        // Close for B, then Click for A.
        rig.PressBack();
        EXPECT_FALSE(b->IsOpen());
        EXPECT_TRUE(a->IsOpen());
        EXPECT_TRUE(a->gameObject().activeSelf());
        EXPECT_TRUE(ScreenRig::AnimatorOpen(a));
        EXPECT_EQ(rig.TakeSounds(), (Sounds{"Close", "Click"}));
        EXPECT_EQ(rig.Stack(), (std::vector<UIScreen*>{a}));
        rig.Wait(0.6);
        EXPECT_FALSE(b->gameObject().activeSelf());

        rig.PressBack();
        EXPECT_FALSE(a->IsOpen());
        EXPECT_TRUE(rig.Stack().empty());
        EXPECT_EQ(rig.MovesToBack(), 0) << "closing the last screen does not also leave the app";
        EXPECT_EQ(rig.TakeSounds(), (Sounds{"Close"}));
        rig.Wait(0.6);

        // The stack is empty now, so this press reaches the app itself, and only Android moves it
        // to the back.
        rig.PressBack();
        EXPECT_EQ(rig.MovesToBack(), c.movesToBack);
        EXPECT_TRUE(rig.TakeSounds().empty());
    }
}

TEST(UIManager, BackDuringTheOpeningAnimationIsLost) {
    ScreenRig rig;
    UIScreen* a = rig.AddScreen("A");
    a->Open();
    // Well inside the opening animation, which the other tests treat as over after 0.6 s.
    rig.Wait(0.2);
    rig.PressBack();
    EXPECT_TRUE(a->IsOpen());
    rig.Wait(1.0);
    EXPECT_TRUE(a->IsOpen()) << "the press is dropped, not queued";
    rig.PressBack();
    EXPECT_FALSE(a->IsOpen());
}

TEST(UIManager, OpeningAHiddenScreenBringsItToTheTopAndUnhidesTheOneAboveIt) {
    ScreenRig rig;
    UIScreen* a = rig.AddScreen("A");
    UIScreen* b = rig.AddScreen("B");
    a->Open();
    rig.Wait(0.6);
    b->Open();
    rig.Wait(0.6);
    rig.TakeSounds();

    // A moves from the bottom of [A, B] to the top, giving [B, A]. Both count as open afterwards,
    // unlike a first opening over another screen, which leaves the lower one hidden.
    a->Open();
    EXPECT_EQ(rig.Stack(), (std::vector<UIScreen*>{b, a}));
    EXPECT_TRUE(a->IsOpen());
    EXPECT_TRUE(b->IsOpen());
    // The second Click of the same frame falls in the same half-second period and is not repeated.
    EXPECT_EQ(rig.TakeSounds(), (Sounds{"Click", "Close"}));
    EXPECT_EQ(a->gameObject().GetSiblingIndex(), rig.canvas->childCount() - 1) << "drawn in front";
}

// Either property alone is enough to refuse both Back and ForceClose. The press is still used up:
// with a screen left on the stack the app must not go to the back, even on Android.
TEST(UIManager, ProtectedTopScreenSwallowsBackWithoutLeavingTheApp) {
    struct Case {
        const char* name;
        bool forceOpen;
        bool canBeForcedClosed;
    };
    for (Case c : {Case{"forced open", true, true}, Case{"not closable by force", false, false}}) {
        SCOPED_TRACE(c.name);
        ScreenRig rig("Android");
        UIScreen* a = rig.AddScreen("A");
        a->forceOpen = c.forceOpen;
        a->canBeForcedClosed = c.canBeForcedClosed;
        a->Open();
        rig.Wait(0.6);
        rig.PressBack();
        a->ForceClose();
        EXPECT_TRUE(a->IsOpen());
        EXPECT_EQ(rig.MovesToBack(), 0);
        EXPECT_EQ(rig.Stack().size(), 1u);
    }
}

TEST(UIManager, BlockBackIgnoresTheKeyEvenWithScreensOpen) {
    ScreenRig rig("Android");
    UIScreen* a = rig.AddScreen("A");
    a->Open();
    rig.Wait(0.6);
    rig.manager->SetBlockBack(true);
    rig.PressBack();
    EXPECT_TRUE(a->IsOpen());
    // The flag blocks the key, not closing from code. With the stack now empty, the next Back
    // would leave the app if the flag did not hold it, and InMenu stays true through the flag
    // alone.
    a->CloseInstant();
    rig.PressBack();
    EXPECT_EQ(rig.MovesToBack(), 0);
    EXPECT_TRUE(rig.manager->InMenu());

    rig.manager->SetBlockBack(false);
    EXPECT_FALSE(rig.manager->InMenu());
    rig.PressBack();
    EXPECT_EQ(rig.MovesToBack(), 1);
}

TEST(UIManager, BlockFlagsCountAsInMenuButNeitherBlurNorDim) {
    for (bool blockBack : {true, false}) {
        SCOPED_TRACE(blockBack ? "blockBack" : "blockClose");
        ScreenRig rig("Android");
        if (blockBack)
            rig.manager->SetBlockBack(true);
        else
            rig.manager->SetBlockClose(true);
        rig.PressBack();
        // Longer than the dimming takes, so a fade started by mistake would be visible by now.
        rig.Wait(1.0);
        EXPECT_TRUE(rig.manager->InMenu());
        EXPECT_EQ(rig.MovesToBack(), 0);
        EXPECT_EQ(rig.blur->targetBlur, 0.0f);
        EXPECT_EQ(rig.OverlayOpacity(), 0.0f);
    }
}

TEST(UIManager, OverlayStartsClearAndDimsWhileAScreenIsOpen) {
    ScreenRig rig;
    EXPECT_TRUE(rig.overlay->gameObject().activeSelf());
    EXPECT_EQ(rig.OverlayOpacity(), 0.0f) << "cleared at once at creation";
    UIScreen* a = rig.AddScreen("A");

    a->Open();
    // The blur target jumps at once, while the opacity moves over time: partway at 0.4 s and at
    // its full 0.333 by 0.8 s.
    EXPECT_FLOAT_EQ(rig.blur->targetBlur, UIManager::kMenuBlur);
    rig.Wait(0.4);
    EXPECT_GT(rig.OverlayOpacity(), 0.0f);
    EXPECT_LT(rig.OverlayOpacity(), 0.333f);
    rig.Wait(0.4);
    EXPECT_NEAR(rig.OverlayOpacity(), 0.333f, 1e-4);

    a->Close();
    EXPECT_EQ(rig.blur->targetBlur, 0.0f);
    rig.Wait(0.8);
    EXPECT_NEAR(rig.OverlayOpacity(), 0.0f, 1e-4);
    EXPECT_FALSE(rig.manager->InMenu());
}

}  // namespace
}  // namespace drift
