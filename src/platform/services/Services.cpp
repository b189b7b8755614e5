/*
 * Builds the set of services for running without a real platform, filling each service pointer
 * with an in-memory, recording, scripted or fixed version. The folder lock stays null, since no
 * data folder is used.
 */
#include "platform/services/Services.h"

namespace drift {

std::unique_ptr<Services> Services::Headless() {
    auto s = std::make_unique<Services>();
    s->saveStore = std::make_unique<MemorySaveStore>();
    s->prefs = std::make_unique<MemoryPrefs>();
    // The two clocks are separate objects, so a test can set one without moving the other.
    s->trustedClock = std::make_unique<ManualClock>();
    s->localClock = std::make_unique<ManualClock>();
    s->audio = std::make_unique<RecordingAudioOut>();
    s->app = std::make_unique<FakeAppBridge>();
    s->attribution = std::make_unique<RecordingAttribution>();
    s->adverts = std::make_unique<ScriptedAdNetwork>();
    s->analytics = std::make_unique<RecordingAnalytics>();
    s->video = std::make_unique<ScriptedVideoSource>();
    s->reachability = std::make_unique<FixedReachability>();
    s->device = std::make_unique<FixedDeviceIdentity>();
    s->settings.newGameTutorial = false;
    s->reminders = std::make_unique<RecordingReminders>();
    s->webForm = std::make_unique<RecordingWebForm>();
    return s;
}

}  // namespace drift
