#pragma once
// The UFO boost. Every minDelay-maxDelay seconds (once the tutorial is over and an advert is ready) a
// UFO crosses the edge of the field with one drawn boost on offer; tapping it opens the boost window,
// and an advert watched to its end (+20 VIP points) runs that boost for its seconds through
// GameManager::EnableBoost. The drawn boost stays granted-able after the UFO has left, once: a second
// success for the same offer grants nothing. Nothing of it is saved: every start waits afresh, with
// every boost multiplier at 1.
//
// States: Waiting -> (delay over, tutorial done, advert ready) Available -> (advert success) Running ->
// (end passed) Waiting; Available -> (UFO gone) Waiting. The routine checks once a second of game time.
#include <string>
#include <unordered_map>
#include <vector>

#include "boosts/BoostState.h"
#include "boosts/BoostTemplate.h"
#include "platform/engine/Component.h"
#include "platform/services/DateTime.h"
#include "rewards/AdResult.h"

namespace drift {

class Button;
class EventPather;
class IScreen;
class Image;
class Text;

class BoostManager : public Component {
public:
    static constexpr int32_t kVIPPoints = 20;
    static constexpr const char* kPlacement = "UFOBoost";

    static BoostManager* Instance();

    // Scene data and references; any interface part may be missing.
    EventPather* eventPath = nullptr;
    std::vector<BoostTemplate> boostTemplates;
    float minDelay = 240, maxDelay = 360;
    std::string sightedText = "UFO SIGHTED!";
    Text* boostTimer = nullptr;         // on the running-boost icon
    GameObject* runningIcon = nullptr;  // the running-boost icon, shown while a boost runs
    Image* boostIcon = nullptr;         // its picture
    Image* windowIcon = nullptr;
    Text* windowTitle = nullptr;
    Text* displayText = nullptr;
    Button* watchAdButton = nullptr;
    IScreen* screen = nullptr;

    // State.
    BoostState boostState = BoostState::Waiting;
    BoostType boostType = BoostType::Tap;
    double secondsToRun = 120;
    double multiplier = 2;
    DateTime boostEnd, nextBoost;

    // Enters a state (Waiting: a fresh delay, the boost off; Available: the banner, a new draw, the
    // UFO on its way; Running: the drawn boost on until secondsToRun from now).
    void SetState(BoostState state);
    void SelectBoost();
    // The window of the drawn boost; nothing while no drawn boost waits for its advert.
    void OpenScreen();
    // The window's watch button: an advert when one is ready, else nothing.
    void WatchAd();
    void HandleAdResult(AdResult result);
    // The once-a-second step of the routine.
    void CheckBoost();
    static std::string FormatTime(double seconds);

    // The drawn boost's template; nullptr before the first draw.
    const BoostTemplate* OfferedTemplate() const;
    // Whether a drawn boost still waits for its advert.
    bool OfferPending() const { return offerPending_; }
    double SecondsLeft() const;
    double SecondsToNextUFO() const;
    bool TutorialDone() const;
    // The first template of each type (later ones of a type are ignored).
    const BoostTemplate* TemplateOf(BoostType type) const;

    std::string TypeName() const override { return "BoostManager"; }

protected:
    void Awake() override;
    void Start() override;

private:
    DateTime Now() const;
    void BuildDictionary();
    void NewDelay();
    void ShowRunningIcon(bool show);
    void SetTimer(const std::string& text);
    Routine Tick();

    std::unordered_map<BoostType, size_t> boostDictionary_;
    int offered_ = -1;  // index into boostTemplates of the drawn boost
    bool offerPending_ = false;
    bool started_ = false;
};

}  // namespace drift
