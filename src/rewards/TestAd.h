#pragma once
// The house advert: a video of one of the studio's apps, picked at random from orvoAds, played on
// its own panel. The hub holds it but never routes to it. Ready when the device can reach the
// internet and the video is prepared; a ShowAd that finds it not ready calls back Fail at once.
// While the video plays both buttons are disabled and the close button's fill shows the progress;
// once it has stopped, the close button gives Skip and the target button opens the app's page and
// gives Success ("adsWatched" + 1). Either closes the panel and prepares the next video.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "rewards/AdCallback.h"
#include "rewards/OrvoAd.h"

namespace drift {

class Button;
class GameObject;
class Image;
class VideoPlayer;

class TestAd : public Component {
public:
    static TestAd* Instance();
    static bool Ready();
    bool AdReady() const;
    void ShowAd(AdCallback callback);

    // The panel's buttons. Each acts only while the panel shows a video that has stopped playing
    // (as the buttons themselves are enabled), and its result is given once.
    void CloseButton();
    void TargetButton();

    bool Showing() const { return showing_; }
    bool finished = true;
    std::string targetURL;  // the app page to open; the default is scene data

    // Scene data and references.
    std::vector<OrvoAd> orvoAds;
    VideoPlayer* videoPlayer = nullptr;
    GameObject* panel = nullptr;
    Button* closeButton = nullptr;
    Image* closeFill = nullptr;
    Button* targetButton = nullptr;
    // The game's temporary mute around the video (the audio manager's TempMute), wired by the scene.
    std::function<void(bool)> tempMute;

    std::string TypeName() const override { return "TestAd"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Setup();
    void Close();
    void SetButtons(bool interactable);

    AdCallback callback_;
    bool showing_ = false;
};

}  // namespace drift
