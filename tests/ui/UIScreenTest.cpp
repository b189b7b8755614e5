/*
 * Checks a single screen's life: opening, the different ways of closing, and what happens when a
 * new call arrives while an animation runs. The rig's manager stacks the screens, and time is
 * advanced by hand, so each test chooses whether a call falls inside or after a transition.
 */
#include <gtest/gtest.h>

#include "ui/ScreenRig.h"

namespace drift {
namespace {

using testing::ScreenRig;
using Sounds = std::vector<std::string>;

TEST(UIScreen, OpenShowsTheScreenInFrontAndRaisesOnOpenLast) {
    ScreenRig rig;
    UIScreen* a = rig.AddScreen("A");
    // Added after A and so in front of it; A has to move for the sibling check below to hold.
    rig.AddScreen("B");
    bool stackedWhenRaised = false;
    int opened = 0;
    a->onOpen.Subscribe([&] {
        ++opened;
        // Evaluated inside the callback, so it shows the state at the moment of the event: A must
        // already be open and on the stack.
        stackedWhenRaised = rig.Stack().size() == 1 && a->IsOpen();
    });

    a->Open();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(stackedWhenRaised);
    EXPECT_TRUE(ScreenRig::Shows(a));
    EXPECT_TRUE(ScreenRig::AnimatorOpen(a));
    EXPECT_TRUE(a->IsTransitioning());
    EXPECT_EQ(a->gameObject().GetSiblingIndex(), rig.canvas->childCount() - 1);
    EXPECT_EQ(rig.TakeSounds(), (Sounds{"Click"}));
    rig.Wait(0.6);
    EXPECT_FALSE(a->IsTransitioning());

    a->Open();
    EXPECT_EQ(opened, 1) << "opening a showing screen does nothing";
    EXPECT_TRUE(rig.TakeSounds().empty());
    EXPECT_EQ(rig.Stack().size(), 1u);
}

TEST(UIScreen, CloseInstantWorksDuringTheOpeningAnimationAndCloseDoesNot) {
    ScreenRig rig;
    UIScreen* a = rig.AddScreen("A");
    int closed = 0;
    a->onClose.Subscribe([&] { ++closed; });
    a->Open();
    // Only 0.1 s into the opening, so the transition still runs and Close is ignored without a
    // sound or an event.
    rig.Wait(0.1);
    rig.TakeSounds();

    a->Close();
    EXPECT_TRUE(a->IsOpen());
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(rig.TakeSounds().empty());

    a->CloseInstant();
    EXPECT_FALSE(a->IsOpen());
    EXPECT_FALSE(a->IsTransitioning());
    EXPECT_FALSE(a->gameObject().activeSelf()) << "no hide animation";
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(rig.TakeSounds().empty()) << "the opening's Click still holds its half-second period";
    EXPECT_TRUE(rig.Stack().empty());
}

TEST(UIScreen, ForcedOpenScreenRefusesEveryCloseButCanStillBeHidden) {
    ScreenRig rig;
    UIScreen* a = rig.AddScreen("A");
    UIScreen* b = rig.AddScreen("B");
    a->Open();
    rig.Wait(0.6);
    a->SetForcedOpen(true);
    a->Close();
    a->CloseInstant();
    a->ForceClose();
    EXPECT_TRUE(ScreenRig::Shows(a));

    // Hiding is not closing: A gives way to B but keeps its place on the stack.
    b->Open();
    EXPECT_FALSE(a->IsOpen());
    EXPECT_EQ(rig.Stack(), (std::vector<UIScreen*>{a, b}));
}

TEST(UIScreen, ForceCloseClosesOnlyScreensThatAllowIt) {
    ScreenRig rig;
    UIScreen* a = rig.AddScreen("A");
    a->canBeForcedClosed = false;
    a->Open();
    rig.Wait(0.6);
    a->ForceClose();
    EXPECT_TRUE(a->IsOpen());
    a->Close();
    EXPECT_FALSE(a->IsOpen()) << "an explicit Close still works";

    a->canBeForcedClosed = true;
    // Lets the hide animation finish, so the next opening starts from an inactive screen.
    rig.Wait(0.6);
    a->Open();
    rig.Wait(0.6);
    a->ForceClose();
    EXPECT_FALSE(a->IsOpen());
}

// An earlier close or hide must not switch off a screen that was shown again in the meantime.
TEST(UIScreen, ReopenedWithinTheHideAnimationStaysVisible) {
    ScreenRig rig;
    UIScreen* a = rig.AddScreen("A");
    a->Open();
    rig.Wait(0.6);
    a->Close();
    rig.Wait(0.2);
    a->Open();
    // The first close would have switched the object off within 0.6 s of its start; by now 0.8 s
    // have passed, so a stale timer would have struck.
    rig.Wait(0.6);
    EXPECT_TRUE(ScreenRig::Shows(a));
    EXPECT_FALSE(a->IsTransitioning());
    a->Close();
    rig.Wait(0.6);
    EXPECT_FALSE(a->gameObject().activeSelf()) << "a later close still deactivates it";
}

TEST(UIScreen, UnhiddenWithinTheHideAnimationStaysVisible) {
    ScreenRig rig;
    UIScreen* a = rig.AddScreen("A");
    UIScreen* b = rig.AddScreen("B");
    a->Open();
    rig.Wait(0.6);
    b->Open();
    rig.Wait(0.2);
    // B is only 0.2 s into its opening, where a plain Close would be refused. A is shown again
    // while its own hide animation still runs.
    b->CloseInstant();
    EXPECT_TRUE(a->IsOpen());
    rig.Wait(0.6);
    EXPECT_TRUE(ScreenRig::Shows(a));
    EXPECT_FALSE(a->IsTransitioning());
    rig.PressBack();
    EXPECT_FALSE(a->IsOpen());
}

}  // namespace
}  // namespace drift
