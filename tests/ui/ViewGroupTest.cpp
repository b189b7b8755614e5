/*
 * Checks that the galaxy interface is visible and clickable only while the galaxy view is reached,
 * by zooming the camera rig out and back and trying the button at each stage.
 */
#include <gtest/gtest.h>

#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/CameraRig.h"
#include "ui/ViewGroup.h"

namespace drift {
namespace {

using testing::CameraRig;

struct GalaxyInterface {
    CameraRig rig;
    ViewGroup* view = nullptr;
    Button* back = nullptr;
    int presses = 0;
    GalaxyInterface() {
        rig.screens.scene.Build([&] {
            GameObject* g = rig.screens.scene.CreateObject("GalaxyUI");
            view = g->AddComponent<ViewGroup>();
            back = g->CreateChild("Back")->AddComponent<Button>();
        });
        // The listener keeps this object's address, so the fixture must stay where it was built.
        back->AddListener([this] { ++presses; });
        // One frame lets the group settle into its hidden state before a test reads it.
        rig.Frame();
    }
    float Alpha() const { return view->gameObject().GetComponent<CanvasGroup>()->alpha; }
};

TEST(ViewGroup, HiddenInTheFieldShownOnlyOnceTheGalaxyViewIsReached) {
    GalaxyInterface f;
    EXPECT_EQ(f.Alpha(), 0);
    EXPECT_FALSE(f.back->Click());

    f.rig.controller->ZoomOutToGalaxyView();
    // The way out ends between 1.9 and 2.1 s, so the two waits lie on either side of the arrival.
    f.rig.Wait(1.9);
    EXPECT_EQ(f.Alpha(), 0) << "not during the way out";
    EXPECT_FALSE(f.back->Click());
    f.rig.Wait(0.2);
    ASSERT_EQ(f.rig.controller->currentView, CurrentView::Galaxy);
    EXPECT_TRUE(f.back->Click()) << "usable as soon as the view is there";
    f.rig.Wait(0.4);
    EXPECT_EQ(f.Alpha(), 1);

    f.rig.controller->ZoomInToSystemView();
    f.rig.Frame();
    EXPECT_FALSE(f.back->Click()) << "a second press during the way back does nothing";
    EXPECT_LT(f.Alpha(), 1);
    f.rig.Wait(0.4);
    EXPECT_EQ(f.Alpha(), 0);
    // Of the four clicks tried, only the one in the galaxy view counted.
    EXPECT_EQ(f.presses, 1);
}

}  // namespace
}  // namespace drift
