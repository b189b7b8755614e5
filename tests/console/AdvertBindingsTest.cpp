/*
 * Checks what the console offers for adverts and analytics: the operations it registers, the
 * adverts section of its state, the events it writes to disk and the ad command's need for a
 * scripted network. Commands go in as text lines and come back as JSON replies, as they would for
 * a user of the console. Time moves only through step commands, so a result can be looked at
 * halfway through its delivery.
 */
#include "console/AdvertBindings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "console/HeadlessProgram.h"
#include "platform/services/Services.h"
#include "support/TempDir.h"

namespace drift {
namespace {

using nlohmann::json;

class AdvertBindingsTest : public ::testing::Test {
protected:
    // Sends a line that is expected to succeed; a reply without an ok field counts as a failure.
    // The reply is returned even then, so later checks may fail as well.
    json Do(const std::string& line) {
        json reply = console->Handle(line);
        EXPECT_TRUE(reply.value("ok", false)) << line << ": " << reply.dump();
        return reply;
    }

    // Must stay above console, which is built from its path; being declared first, it is also
    // destroyed last.
    test::TempDir folder;
    std::unique_ptr<HeadlessConsole> console =
        HeadlessProgram::MakeConsole(folder.path(), 12345, HeadlessProgram::ScenarioClockStart(), nullptr);
};

TEST_F(AdvertBindingsTest, RegistersEveryOperationOfTheAdvertFrontAndAnalytics) {
    // The exact names the call command takes, so renaming an operation breaks scripts that use it.
    const char* names[] = {"AdHub.Ready", "AdHub.AdReady", "AdHub.GetAdToShow", "AdHub.ShowAd",
                           "GenericAdManager.Ready", "GenericAdManager.AdReady", "GenericAdManager.ShowAd",
                           "SecondNetworkAdManager.Ready", "SecondNetworkAdManager.AdReady", "SecondNetworkAdManager.ShowAd",
                           "ThirdNetworkAdManager.Ready", "ThirdNetworkAdManager.AdReady", "ThirdNetworkAdManager.ShowAd",
                           "TestAd.Ready", "TestAd.AdReady", "TestAd.ShowAd", "TestAd.CloseButton", "TestAd.TargetButton",
                           "AdTestPanel.TestAdvert", "AdPlacement.Offer", "AnalyticsManager.TriggerEvent",
                           "AnalyticsManager.SetMeToBeDeveloper"};
    for (const char* name : names) EXPECT_TRUE(console->operations().Has(name)) << name;
    const json help = Do("help");
    bool listed = false;
    // rfind from position 0 tests for a prefix, so the help line may go on after these words.
    for (const auto& c : help["commands"]) listed = listed || c.get<std::string>().rfind("ad watch|close|late|fail", 0) == 0;
    EXPECT_TRUE(listed);
}

TEST_F(AdvertBindingsTest, TheAdvertsSectionShowsTheHubTheAdapterAndItsPendingCallback) {
    json state = Do("state");
    const json& adverts = state["adverts"];
    // Nothing has been stepped yet, so no advert can have loaded.
    EXPECT_EQ(adverts["hubReady"], false);
    EXPECT_EQ(adverts["adapterState"], "NotReady");
    EXPECT_EQ(adverts["callbackHeld"], false);
    EXPECT_EQ(adverts["pendingResults"], 0);
    EXPECT_EQ(adverts["network"]["kind"], "scripted");
    Do("step 3.1");
    Do("call AdHub.ShowAd");
    Do("ad watch");
    // Short enough to stop between the result's arrival and its delivery: the result is pending
    // and the callback is still held.
    Do("step 0.05");
    // The assignment replaces the object adverts refers into, so the checks below go through state
    // again.
    state = Do("state");
    EXPECT_EQ(state["adverts"]["callbackHeld"], true);
    EXPECT_EQ(state["adverts"]["pendingResults"], 1);
    EXPECT_EQ(state["analytics"]["ready"], true);
}

TEST_F(AdvertBindingsTest, TheConsolesAnalyticsGoToTheDataFolderAsJsonLines) {
    Do("call AnalyticsManager.TriggerEvent NewShipUnlock ShipIndex 2");
    // Read while the console is still open, so the event must reach the file at once and not only
    // at shutdown.
    std::ifstream in(folder / "analytics.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    const json event = json::parse(line);
    EXPECT_EQ(event["name"], "NewShipUnlock");
    // The 2 typed in the command is stored as a number, not as text.
    EXPECT_EQ(event["parameters"], (json{{"ShipIndex", 2}}));
    EXPECT_TRUE(event["time"].is_string());
}

TEST_F(AdvertBindingsTest, TheAdCommandNeedsTheScriptedNetwork) {
    // Swapped after the console was built, so the command has to look at the network in use when
    // it is called.
    console->scene().services().adverts = std::make_unique<LocalReelNetwork>();
    // Sent through Handle because Do would report the expected error as a failure.
    const json reply = console->Handle("ad watch");
    EXPECT_EQ(reply["error"], "ad: the advert network here is not the scripted one");
}

}  // namespace
}  // namespace drift
