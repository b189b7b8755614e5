/*
 * Checks the front through which adverts are requested: it passes requests to the main adapter,
 * takes its settings for the device when it starts, and stays quiet when there is nothing behind
 * it. The second and third network managers are run beside it to show that they do not become
 * ready or answer.
 */
#include "rewards/AdHub.h"

#include <gtest/gtest.h>

#include "AdvertRig.h"
#include "rewards/SecondNetworkAdManager.h"
#include "rewards/ThirdNetworkAdManager.h"

namespace drift {
namespace {

using test::AdvertRig;

TEST(AdHub, WithoutAHubOrAMainAdapterNothingIsReadyOrShown) {
    Scene scene;
    EXPECT_EQ(AdHub::Instance(), nullptr);
    EXPECT_FALSE(AdHub::Ready());
    AdHub* hub = scene.CreateObject("AdHub")->AddComponent<AdHub>();
    EXPECT_EQ(AdHub::Instance(), hub);
    EXPECT_FALSE(AdHub::Ready());
    bool called = false;
    // Without an adapter the request is dropped with no result at all, so a caller cannot count on
    // an answer and should ask Ready first.
    hub->ShowAd([&](AdResult) { called = true; });
    scene.Advance(1);
    EXPECT_FALSE(called);
}

TEST(AdHub, RoutesEveryRequestToTheMainNetworkAndTakesTheDeviceSettingsAtStart) {
    AdvertRig rig;
    EXPECT_EQ(rig.hub->GetAdToShow(), AdHub::AdType::MainNetwork);
    ASSERT_TRUE(rig.UntilReady());
    EXPECT_EQ(rig.hub->AdReady(), rig.adapter->AdReady());
    rig.hub->ShowAd(rig.Callback());
    EXPECT_EQ(rig.network().counts().shows, 1);

    Scene scene;
    AdHub* hub = nullptr;
    scene.Build([&] {
        hub = scene.CreateObject("AdHub")->AddComponent<AdHub>();
        // The two sets of settings are filled differently, so the result shows which was taken:
        // the first network comes from the device set, and the third, enabled only for the editor,
        // stays off.
        hub->deviceSettings.orvoAd = {true, true, 0.5f};
        hub->editorSettings.thirdNetworkAd.enabled = true;
    });
    // A step of no length starts the components, which is when the settings are taken over.
    scene.Step(0, 0);
    EXPECT_TRUE(hub->adSettings.ShowOrvo());
    EXPECT_TRUE(hub->adSettings.orvoAd.alwaysShowIfAvailable);
    EXPECT_FALSE(hub->adSettings.ShowThirdNetwork());
}

TEST(AdHub, TheOtherNetworksNeverBecomeReady) {
    Scene scene;
    SecondNetworkAdManager* second = nullptr;
    ThirdNetworkAdManager* third = nullptr;
    scene.Build([&] {
        GameObject* o = scene.CreateObject("Networks");
        second = o->AddComponent<SecondNetworkAdManager>();
        third = o->AddComponent<ThirdNetworkAdManager>();
    });
    scene.Advance(5);
    EXPECT_TRUE(scene.log().Contains("Loading rewardedVideo ad..."));
    EXPECT_FALSE(SecondNetworkAdManager::Ready());
    EXPECT_FALSE(ThirdNetworkAdManager::Ready());
    int calls = 0;
    second->ShowAd([&](AdResult) { ++calls; });
    third->ShowAd([&](AdResult) { ++calls; });
    scene.Advance(1);
    EXPECT_EQ(calls, 0);
    // The callback is kept but not called, even after another second.
    EXPECT_TRUE(bool(second->heldCallback));
    EXPECT_TRUE(scene.log().Contains("Ad not loaded!"));
}

}  // namespace
}  // namespace drift
