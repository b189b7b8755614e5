#pragma once
// Offline earnings: on a return after more than two minutes away (SaveManager's OnReturnToGame,
// raised at load and on resume) the field's gold per second times the seconds away is offered, scaled
// by the VIP offline percentage, in a dialog that opens openDelay seconds later. Collect pays it; an
// advert watched to its end ("DoubleOffline") first doubles it and adds 20 VIP points.
//
// An offer not collected when the game saves is kept ("offlinePending", with "offlinePendingDoubled"
// the part of it an advert already doubled) and offered again at the next start, added to that
// return's amount; a doubled part is never doubled again. A pending value that cannot be right (not
// a number, below 0) loads as 0 with a "Damaged save" line.
//
// Guards: Collect pays once per offer and only while the dialog is up; an advert result that arrives
// when nothing is on offer or the offer is already doubled changes nothing.
#include <functional>
#include <string>

#include "core/ISaveLoad.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "rewards/AdResult.h"

namespace drift {

class Button;
class GameObject;
class IScreen;
class Text;

class TimeSinceAwayHandler : public Component, public ISaveLoad {
public:
    static TimeSinceAwayHandler* Instance();

    // Scene data.
    IScreen* screen = nullptr;
    Text* displayText = nullptr;
    Text* earnedText = nullptr;
    Text* watchAdText = nullptr;
    Button* doubleButton = nullptr;
    GameObject* doubleText = nullptr;
    Vec2 currencyDisp;  // screen position the doubled payout's coins fly from
    GameObject* currencyFrom = nullptr;  // when set, its screen position instead (it follows a wide window)
    std::string adReadyText, adUnavailableText, adWatchedText;
    float openDelay = 5;
    // Whether the tutorial is over (no dialog before); unset counts as over.
    std::function<bool()> tutorialCompleted;

    static constexpr const char* kWatchAdCaption = "WATCH AD TO";
    static constexpr const char* kLoadingCaption = "LOADING";
    static constexpr const char* kPendingTag = "offlinePending";
    static constexpr const char* kPendingDoubledTag = "offlinePendingDoubled";

    // The OnReturnToGame handler.
    void CalculateEarnings(double seconds);
    void OpenMenu(double earned);
    void DoubleUp();
    void DoubleEarnings(AdResult result);
    void Collect();

    // The gold on offer (what Collect pays), and the part of it that no advert doubled yet.
    double amount() const { return fresh_ + carried_; }
    bool isOpening() const { return isOpening_; }
    bool adWatched() const { return adWatched_; }
    bool DialogOpen() const { return dialogOpen_; }
    // What a save now keeps for the next start.
    double PendingAmount() const;

    void Save(SaveDictionary& saveData) override;
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override;

    std::string TypeName() const override { return "TimeSinceAwayHandler"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    bool TutorialDone() const { return !tutorialCompleted || tutorialCompleted(); }
    double OfflinePercent() const;
    bool Doublable() const;
    void StartWaiting();
    void ShowDialog();
    void ShowDoubled();
    Routine WaitOpen();
    Routine WaitLoadAd();
    Routine CloseWhenAble();

    ScopedSubscription<double> returnSubscription_;
    double fresh_ = 0;            // this return's gold: raw while waiting, scaled once shown
    double carried_ = 0;          // a previous run's offer, already scaled
    double carriedDoubled_ = 0;   // the part of carried_ an advert doubled
    bool isOpening_ = false;      // waiting to open, or open
    bool dialogOpen_ = false;     // shown and not yet collected
    bool adWatched_ = false;      // fresh_ was doubled
};

}  // namespace drift
