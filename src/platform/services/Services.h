#pragma once
// The outside services a scene reaches. Headless() gives in-memory fakes; the desktop program and
// the console replace the ones they make real.
#include <memory>
#include <string>

#include "platform/services/Analytics.h"
#include "platform/services/AppBridge.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/DeviceIdentity.h"
#include "platform/services/LocalReelNetwork.h"
#include "platform/services/DataFolderLock.h"
#include "platform/services/Prefs.h"
#include "platform/services/Reachability.h"
#include "platform/services/Reminders.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/SaveStore.h"
#include "platform/services/ScriptedAdNetwork.h"
#include "platform/services/Video.h"
#include "platform/services/WebForm.h"

namespace drift {

// Values the outside services need from the game (the programs set them; empty in headless scenes).
struct Settings {
    std::string attributionApiKey;
    std::string contentDir;  // the folder of the data/*.json files; empty: the build's own source tree
    // The rewarded-video network's ids.
    std::string advertAppId = "drift-adverts";
    std::string rewardedAdUnitId = "drift-rewarded";
    // A new game (no save file) starts with the tutorial; false starts it finished. The headless fakes
    // turn it off, so test scenes start with the whole interface unless a test asks for the tutorial.
    bool newGameTutorial = true;
};

struct Services {
    // The data folder's lock of a program's game (none for tests): held as long as the services live,
    // so it is declared first and let go last.
    std::unique_ptr<DataFolderLock> folderLock;
    std::unique_ptr<ISaveStore> saveStore;
    std::unique_ptr<IPrefs> prefs;
    std::unique_ptr<IClock> trustedClock;
    std::unique_ptr<IClock> localClock;
    std::unique_ptr<IAudioOut> audio;
    std::unique_ptr<IAppBridge> app;
    std::unique_ptr<IAttribution> attribution;
    std::unique_ptr<IRewardedVideoNetwork> adverts;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<IVideoSource> video;
    std::unique_ptr<IReachability> reachability;
    std::unique_ptr<IDeviceIdentity> device;
    std::unique_ptr<IReminderService> reminders;
    std::unique_ptr<IWebForm> webForm;
    Settings settings;

    static std::unique_ptr<Services> Headless();

    // Typed views of the fakes, for tests (nullptr when the service is a real one).
    ManualClock* manualTrustedClock() const { return dynamic_cast<ManualClock*>(trustedClock.get()); }
    ManualClock* manualLocalClock() const { return dynamic_cast<ManualClock*>(localClock.get()); }
    RecordingAudioOut* recordingAudio() const { return dynamic_cast<RecordingAudioOut*>(audio.get()); }
    FakeAppBridge* fakeApp() const { return dynamic_cast<FakeAppBridge*>(app.get()); }
    MemorySaveStore* memoryStore() const { return dynamic_cast<MemorySaveStore*>(saveStore.get()); }
    ScriptedAdNetwork* scriptedAdverts() const { return dynamic_cast<ScriptedAdNetwork*>(adverts.get()); }
    LocalReelNetwork* localReels() const { return dynamic_cast<LocalReelNetwork*>(adverts.get()); }
    RecordingAnalytics* recordingAnalytics() const { return dynamic_cast<RecordingAnalytics*>(analytics.get()); }
    ScriptedVideoSource* scriptedVideo() const { return dynamic_cast<ScriptedVideoSource*>(video.get()); }
    FixedReachability* fixedReachability() const { return dynamic_cast<FixedReachability*>(reachability.get()); }
    RecordingReminders* recordingReminders() const { return dynamic_cast<RecordingReminders*>(reminders.get()); }
    RecordingWebForm* recordingWebForm() const { return dynamic_cast<RecordingWebForm*>(webForm.get()); }
};

}  // namespace drift
