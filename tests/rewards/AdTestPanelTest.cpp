/*
 * Runs the panel for trying out adverts: it shows the device and the analytics state, and writes
 * the outcome of each test advert to its text and the log.
 */
#include "rewards/AdTestPanel.h"

#include <gtest/gtest.h>

#include "AdvertRig.h"
#include "platform/widgets/Text.h"

namespace drift {
namespace {

using test::AdvertRig;
using Viewer = ScriptedAdNetwork::Viewer;

TEST(AdTestPanel, ShowsTheDeviceAndEachResultOfATestAdvert) {
    AdvertRig rig;
    AdTestPanel* panel = nullptr;
    rig.scene.Build([&] {
        GameObject* o = rig.scene.CreateObject("AdTest");
        panel = o->AddComponent<AdTestPanel>();
        panel->deviceText = o->CreateChild("Device")->AddComponent<Text>();
        panel->resultText = o->CreateChild("Result")->AddComponent<Text>();
        panel->analyticsText = o->CreateChild("Analytics")->AddComponent<Text>();
    });
    rig.Frames(1);
    EXPECT_EQ(panel->deviceText->text, "headless-device");
    EXPECT_EQ(panel->analyticsText->text, "Analytics events are logged");
    // The first load has not finished, so the answer comes at once, with no frame in between.
    panel->TestAdvert();
    EXPECT_EQ(panel->resultText->text, "Ad Unavailable");
    ASSERT_TRUE(rig.UntilReady());
    const std::pair<Viewer, const char*> cases[] = {{Viewer::WatchToEnd, "Success!"}, {Viewer::CloseEarly, "Skipped!"}};
    for (auto& [viewer, message] : cases) {
        // Waits again on each pass, since the advert of the previous pass has been used.
        ASSERT_TRUE(rig.UntilReady());
        panel->TestAdvert();
        rig.network().Play(viewer);
        rig.Frames(6);
        EXPECT_EQ(panel->resultText->text, message);
        EXPECT_TRUE(rig.scene.log().Contains(message));
    }
    rig.analytics->SetMeToBeDeveloper();
    rig.Frames(1);
    EXPECT_EQ(panel->analyticsText->text, "Developer device: no analytics events are logged");
}

TEST(AdTestPanel, AResultAfterThePanelIsGoneIsDropped) {
    AdvertRig rig;
    // This panel has no text widgets, so the log is where a late result would show.
    AdTestPanel* panel = rig.scene.CreateObject("AdTest")->AddComponent<AdTestPanel>();
    ASSERT_TRUE(rig.UntilReady());
    panel->TestAdvert();
    rig.network().Play(Viewer::WatchToEnd);
    // The panel goes after the viewer has finished but before the result is delivered, so the
    // pending callback outlives it.
    rig.scene.DestroyImmediate(&panel->gameObject());
    rig.Frames(6);
    EXPECT_FALSE(rig.scene.log().Contains("Success!"));
}

}  // namespace
}  // namespace drift
