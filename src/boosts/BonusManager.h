#pragma once
// The double-income bonus: always on offer in its window; an advert watched to its end (+20 VIP
// points) doubles all income (GameManager::SetBonusActive) for the VIP BoostTime minutes read when the
// window opened (0 without that category: the bonus then ends at the next second). Its end is a time
// on the trusted clock saved as "boostEnd", so a running bonus resumes after a restart with the time
// it had left; an end that cannot be read loads as one hour ago (the bonus on offer) with a damage
// warning. States: Available <-> Running (Waiting passes straight on to Available).
#include <string>

#include "boosts/BoostContent.h"
#include "boosts/BoostState.h"
#include "core/ISaveLoad.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/services/DateTime.h"
#include "rewards/AdResult.h"

namespace drift {

class Button;
class IScreen;
class Text;

class BonusManager : public Component, public ISaveLoad {
public:
    static constexpr const char* kTag = "boostEnd";
    static constexpr const char* kPlacement = "DoubleBonus";
    static constexpr int32_t kVIPPoints = 20;
    // A "boostEnd" that is missing or unreadable: this long before now, so no bonus runs.
    static constexpr double kDefaultEndAgoSeconds = 3600;

    static BonusManager* Instance();

    // Scene references; any may be missing.
    Text* boostTimer = nullptr;       // on the bonus's HUD button, shown while it runs
    Text* readyLabel = nullptr;       // on the HUD button: "READY" while on offer with an advert ready
    Text* screenTimer = nullptr;      // in the window
    GameObject* boostIcon = nullptr;  // shown while the bonus runs
    Text* displayText = nullptr;
    Button* watchAdButton = nullptr;
    IScreen* screen = nullptr;
    BoostTexts texts;

    // State.
    DateTime boostEnd;
    double minutesToRun = 10;
    BoostState state = BoostState::Available;

    void SetState(BoostState value);
    void OpenScreen();
    // The window's watch button: an advert when one is ready and the bonus is not running.
    void WatchAd();
    void HandleAdResult(AdResult result);
    void SetButton();
    void EverySecond();
    static std::string FormatTime(double seconds);
    double SecondsLeft() const;
    bool AdvertAsked() const { return advertAsked_; }

    void Save(SaveDictionary& saveData) override;
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override;

    std::string TypeName() const override { return "BonusManager"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    DateTime Now() const;
    bool AdReady() const;
    void ShowRunning(const std::string& timer);
    void SetReadyLabels();
    void OnSecond();

    ScopedSubscription<> secondTick_;
    bool advertAsked_ = false;  // a watch was asked for and has not paid yet
};

}  // namespace drift
