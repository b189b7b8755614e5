/*
 * Sends events through the analytics manager into a recording back end and reads what arrived. An
 * event gets through only if the back end has answered and started, the device is not marked as a
 * developer's, and the event has at least one parameter once tracked objects have added theirs.
 * Each test breaks one of these conditions or makes the back end fail, then checks the recorded
 * events and the log.
 */
#include "rewards/AnalyticsManager.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "rewards/ITracked.h"

namespace drift {
namespace {

// Adds a parameter to every event it sees.
class SessionTag : public Component, public ITracked {
public:
    // Receives the list that is about to be sent, by reference, so what it appends goes out with
    // the event. It can thereby give a parameter to an event that had none.
    void OnTrackedEvent(AnalyticsEvent e, std::vector<AnalyticsParameter>& parameters) override {
        seen.push_back(e);
        parameters.push_back({"Session", int64_t(7)});
    }
    std::vector<AnalyticsEvent> seen;
};

class AnalyticsManagerTest : public ::testing::Test {
protected:
    // The zero-length step at the end starts the manager, which reads the preferences and asks the
    // back end whether it is available. A test that changes either for the start therefore does so
    // before calling this.
    void Build(bool withTracked = false) {
        scene.Build([&] {
            manager = scene.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
            if (withTracked) {
                GameObject* o = scene.CreateObject("Tracked");
                tag = o->AddComponent<SessionTag>();
                o->SetActive(false);  // found though inactive
            }
        });
        scene.Step(0, 0);
    }
    RecordingAnalytics& backEnd() { return *scene.services().recordingAnalytics(); }
    // The headless services keep preferences in memory; the cast reaches that concrete type.
    MemoryPrefs& prefs() { return *dynamic_cast<MemoryPrefs*>(scene.services().prefs.get()); }

    Scene scene;
    AnalyticsManager* manager = nullptr;
    SessionTag* tag = nullptr;
};

TEST_F(AnalyticsManagerTest, SendsAnEventUnderItsNameWithItsParametersInOrder) {
    Build();
    EXPECT_TRUE(manager->analyticsReady());
    EXPECT_EQ(manager->app(), backEnd().DefaultApp());
    manager->TriggerEvent(AnalyticsEvent::Purchase, {{"PurchaseID", std::string("gems_small")}, {"GemCost", 40.0}});
    ASSERT_EQ(backEnd().events.size(), 1u);
    EXPECT_EQ(backEnd().events[0].name, "Purchase");
    EXPECT_EQ(backEnd().events[0].parameters,
              (std::vector<AnalyticsParameter>{{"PurchaseID", std::string("gems_small")}, {"GemCost", 40.0}}));
}

TEST_F(AnalyticsManagerTest, EveryEventIsSentUnderItsOwnName) {
    Build();
    // Listed in the order of the enum, because the loop turns each index into an event. A new or
    // moved enum value has to be matched here.
    const char* names[] = {"Purchase", "NewShipUnlock", "Reset", "OpenVault", "LuckyBox", "WatchAd", "CompleteEvent"};
    // The parameter is needed: without one the event would not be sent at all.
    for (int i = 0; i < 7; ++i) manager->TriggerEvent(AnalyticsEvent(i), {{"n", int64_t(i)}});
    ASSERT_EQ(backEnd().events.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(backEnd().events[size_t(i)].name, names[i]) << i;
}

TEST_F(AnalyticsManagerTest, AnEventWithNoParametersIsNotSent) {
    Build();
    // The left-out argument and the explicit empty list are treated alike.
    manager->TriggerEvent(AnalyticsEvent::Reset);
    manager->TriggerEvent(AnalyticsEvent::WatchAd, {});
    EXPECT_TRUE(backEnd().events.empty());
}

TEST_F(AnalyticsManagerTest, EventsBeforeTheBackEndIsReadyAreDroppedNotQueued) {
    // Holds the back end's answer back until CompleteCheck, which leaves a gap for sending an
    // event too early.
    scene.services().recordingAnalytics()->deferCheck = true;
    Build();
    manager->TriggerEvent(AnalyticsEvent::WatchAd, {{"AdType", std::string("UFOBoost")}});
    EXPECT_FALSE(manager->analyticsReady());
    ASSERT_TRUE(backEnd().CompleteCheck());
    EXPECT_TRUE(manager->analyticsReady());
    // Becoming ready does not bring the early event back. The single event counted at the end is
    // the later one.
    EXPECT_TRUE(backEnd().events.empty());
    manager->TriggerEvent(AnalyticsEvent::WatchAd, {{"AdType", std::string("DoubleBonus")}});
    EXPECT_EQ(backEnd().events.size(), 1u);
}

TEST_F(AnalyticsManagerTest, ABackEndThatIsNotAvailableIsLoggedByNameAndNothingIsSent) {
    scene.services().recordingAnalytics()->status = AnalyticsDependencyStatus::UnavailableMissing;
    Build();
    // One more frame, because the answer is handed over to the game loop before it is logged.
    scene.Step(1.0f / 60);  // the answer is logged in the game loop
    EXPECT_FALSE(manager->analyticsReady());
    EXPECT_TRUE(scene.log().Contains("Could not resolve all analytics dependencies: UnavailableMissing"));
    manager->TriggerEvent(AnalyticsEvent::OpenVault, {{"GemsClaimed", int64_t(10)}});
    EXPECT_TRUE(backEnd().events.empty());
}

TEST_F(AnalyticsManagerTest, ABackEndThatCannotStartIsLogged) {
    // Here the back end is available but its start fails, a separate path from the one above. The
    // log line carries the back end's own message.
    scene.services().recordingAnalytics()->failStart = true;
    Build();
    EXPECT_FALSE(manager->analyticsReady());
    EXPECT_TRUE(scene.log().Contains("Analytics could not start: the analytics back end did not start"));
}

TEST_F(AnalyticsManagerTest, ALateAnswerAfterTheManagerIsGoneHarmsNothing) {
    scene.services().recordingAnalytics()->deferCheck = true;
    Build();
    // The manager is destroyed while its question is still open, so the answer arrives with nobody
    // left to take it.
    scene.DestroyImmediate(&manager->gameObject());
    EXPECT_TRUE(backEnd().CompleteCheck());
}

TEST_F(AnalyticsManagerTest, ADeveloperDeviceSendsNothing) {
    prefs().SetInt("Developer", 1);
    Build();
    EXPECT_TRUE(manager->amIADeveloper);
    manager->TriggerEvent(AnalyticsEvent::LuckyBox, {{"BoxTier", std::string("RARE")}});
    EXPECT_TRUE(backEnd().events.empty());
}

TEST_F(AnalyticsManagerTest, OnlyThePreferenceOneMarksADeveloper) {
    // The value has to equal 1 exactly; being other than zero is not enough.
    prefs().SetInt("Developer", 2);
    Build();
    EXPECT_FALSE(manager->amIADeveloper);
}

TEST_F(AnalyticsManagerTest, MarkingTheDeviceStopsEventsAndIsKeptInThePreferences) {
    Build();
    // Works at once, without a restart, and is also stored, so that a later start finds the mark
    // in the preferences.
    manager->SetMeToBeDeveloper();
    EXPECT_EQ(prefs().GetInt("Developer"), 1);
    manager->TriggerEvent(AnalyticsEvent::LuckyBox, {{"BoxTier", std::string("RARE")}});
    EXPECT_TRUE(backEnd().events.empty());
}

TEST_F(AnalyticsManagerTest, TrackedObjectsSeeEveryEventAndMayAddParameters) {
    Build(true);
    ASSERT_EQ(manager->trackedObjects.size(), 1u);
    manager->TriggerEvent(AnalyticsEvent::Reset);  // sent now: the tracked object gave it a parameter
    ASSERT_EQ(backEnd().events.size(), 1u);
    EXPECT_EQ(backEnd().events[0].parameters, (std::vector<AnalyticsParameter>{{"Session", int64_t(7)}}));
    // The object saw the event while it still had no parameters, so the check for an empty list
    // has to come after tracked objects are asked.
    EXPECT_EQ(tag->seen, std::vector<AnalyticsEvent>{AnalyticsEvent::Reset});
}

TEST_F(AnalyticsManagerTest, AFailureWhileSendingIsLoggedAndTheGameGoesOn) {
    Build();
    backEnd().failLogs = true;
    manager->TriggerEvent(AnalyticsEvent::Purchase, {{"PurchaseID", std::string("x")}});
    // Logged once, and the call returns normally to the game.
    EXPECT_EQ(scene.log().Count("Failed to send analytics data"), 1u);
    backEnd().failLogs = false;
    manager->TriggerEvent(AnalyticsEvent::Purchase, {{"PurchaseID", std::string("y")}});
    // Only the second purchase is recorded: the failed one is not kept for another try, and the
    // failure does not block later events.
    EXPECT_EQ(backEnd().events.size(), 1u);
}

}  // namespace
}  // namespace drift
