#pragma once
// The full-screen advert screen of the desktop's local advert network (LocalReelNetwork): while the
// network has this screen attached, each reel it shows plays here as one sponsor card about a
// feature of the game, the cards taken in turn. The screen shows the seconds left and the progress,
// and its close button is the viewer's close: after the whole reel that earns the reward, before it
// the reel is skipped. The back key closes the reel only once it has played to its end.
//
// With any other advert network nothing attaches and the screen never shows.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/services/ReelPresenter.h"
#include "rewards/AdvertContent.h"

namespace drift {

class Button;
class GameObject;
class Image;
class LocalReelNetwork;
class SponsorReelArt;
class Text;

class SponsorReelScreen : public Component, public IReelPresenter {
public:
    ~SponsorReelScreen() override;
    // Scene data.
    std::vector<SponsorCard> cards;
    SponsorReelTexts texts;
    // Scene references: the panel is hidden while no reel plays.
    GameObject* panel = nullptr;
    Text* label = nullptr;
    Text* title = nullptr;
    Text* tagline = nullptr;
    Text* body = nullptr;
    Text* countdown = nullptr;
    Image* ring = nullptr;
    Image* doneMark = nullptr;
    Text* hint = nullptr;
    Image* progress = nullptr;
    Button* closeButton = nullptr;
    SponsorReelArt* art = nullptr;
    // Told when a reel starts and ends (the scene mutes the game and holds the back key meanwhile).
    std::function<void(bool)> onShowing;

    // IReelPresenter.
    std::string ReelProblem() const override;
    void BeginReel(float seconds) override;
    void EndReel() override;

    // The close button.
    void CloseReel();

    bool Showing() const { return showing_; }
    // The card on screen, or of the last reel; -1 before the first.
    int CardIndex() const { return card_; }
    bool Attached() const { return network_ != nullptr; }

    std::string TypeName() const override { return "SponsorReelScreen"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();

    LocalReelNetwork* network_ = nullptr;
    bool showing_ = false;
    float seconds_ = 0;
    int card_ = -1;
    Color accent_;
    Color closeIdle_;
};

}  // namespace drift
