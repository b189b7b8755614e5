#pragma once
// The outside services a scene reaches. Headless() gives in-memory fakes; the desktop program and
// the console replace the ones they make real.
#include <memory>
#include <string>

#include "platform/services/AppBridge.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/Prefs.h"
#include "platform/services/SaveStore.h"

namespace drift {

struct Settings {
    std::string attributionApiKey = "drift-attribution-key";
    std::string contentDir;  // the folder of the data/*.json files; empty: the build's own source tree
};

struct Services {
    std::unique_ptr<ISaveStore> saveStore;
    std::unique_ptr<IPrefs> prefs;
    std::unique_ptr<IClock> trustedClock;
    std::unique_ptr<IClock> localClock;
    std::unique_ptr<IAudioOut> audio;
    std::unique_ptr<IAppBridge> app;
    std::unique_ptr<IAttribution> attribution;
    Settings settings;

    static std::unique_ptr<Services> Headless();

    // Typed views of the fakes, for tests (nullptr when the service is a real one).
    ManualClock* manualTrustedClock() const { return dynamic_cast<ManualClock*>(trustedClock.get()); }
    ManualClock* manualLocalClock() const { return dynamic_cast<ManualClock*>(localClock.get()); }
    RecordingAudioOut* recordingAudio() const { return dynamic_cast<RecordingAudioOut*>(audio.get()); }
    FakeAppBridge* fakeApp() const { return dynamic_cast<FakeAppBridge*>(app.get()); }
    MemorySaveStore* memoryStore() const { return dynamic_cast<MemorySaveStore*>(saveStore.get()); }
};

}  // namespace drift
