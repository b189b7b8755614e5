#pragma once
// Timed research: the items and their formulas, the one running research with its end on the trusted
// clock, the advert hurry (15 minutes off, then 5 minutes of cooldown), finishing at once for gems,
// the research screen's rows and labels, the hurry screen, and the research button's countdown and
// badge. Finished and loaded levels reach the game manager through OnResearchUpgrade and
// OnResearchLoaded. A save participant that must load after the game manager (scene order).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ISaveLoad.h"
#include "fleet/ResearchItem.h"
#include "fleet/ResearchManagerStatics.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"
#include "platform/services/DateTime.h"

namespace drift {

class Button;
class IScreen;
class ResearchSlot;
class Text;

class ResearchManager : public Component, public ISaveLoad {
public:
    // Delegate type of both events.
    using SetResearchLevel = std::function<void(ResearchType type, double magnitude, int level)>;

    static constexpr double kHurrySeconds = 15 * 60;
    static constexpr double kHurryCooldownSeconds = 5 * 60;
    static constexpr const char* kIdleTitle = "Select an option above to begin research";
    static constexpr const char* kHurryPlacement = "HurryResearch";

    static ResearchManager* Instance();
    static ResearchManagerStatics& Statics() { return Scene::Active()->Statics<ResearchManagerStatics>(); }
    static Event<ResearchType, double, int>& OnResearchUpgrade() { return Statics().OnResearchUpgrade; }
    static Event<ResearchType, double, int>& OnResearchLoaded() { return Statics().OnResearchLoaded; }

    // Scene data.
    std::vector<ResearchItem> researchItems;
    // State.
    int32_t currentlyResearching = 0;
    DateTime researchEnd;
    bool isResearching = false;
    bool hurryOnCooldown = false;
    DateTime hurryCooldownEnd;
    // Links; any may be missing.
    Text* currentResearchTitle = nullptr;
    Text* currentResearchDesc = nullptr;
    Text* countDownTimer = nullptr;          // on the research screen
    Text* buttonCountdown = nullptr;         // on the research button
    Text* speedResearchCountdown = nullptr;  // on the hurry screen
    Text* hurryCooldownText = nullptr;
    Text* gemCost = nullptr;
    IScreen* researchScreen = nullptr;
    IScreen* hurryScreen = nullptr;
    GameObject* hurryButton = nullptr;
    Button* instantButton = nullptr;
    Button* adWatchButton = nullptr;
    GameObject* notificationIcon = nullptr;
    Prefab slotTemplate;  // builds one ResearchSlot row
    GameObject* slotParent = nullptr;
    std::vector<ResearchSlot*> researchSlots;
    // The rewarded-advert front: whether an advert is ready, and offering one for a placement (the
    // grant runs on a watched advert only). Without them the advert hurry is not offered at all and
    // its button stays hidden.
    std::function<bool()> advertReady;
    std::function<bool(const std::string& placement, std::function<void()> grant)> offerAdvert;

    int ItemCount() const { return int(researchItems.size()); }
    bool IsValid(int index) const { return index >= 0 && index < ItemCount(); }
    // Formulas by index; an index outside the list answers 0 (and an empty text).
    double GetMagnitude(int index) const;
    double GetNextMagnitude(int index) const;
    double GetMagnitudeAtLevel(int index, int32_t level) const;
    double GetCost(int index) const;
    double GetTime(int index) const;
    double GetCostAtLevel(int index, int32_t level) const;
    double GetTimeAtLevel(int index, int32_t level) const;
    static double RoundTime(double minutes) { return ResearchItem::RoundTime(minutes); }
    std::string GetDescription(int index) const;
    std::string GetDescriptionAtLevel(int index, int32_t level) const;
    // std::out_of_range outside the list.
    const ResearchItem& GetResearch(int index) const { return researchItems.at(size_t(index)); }
    int32_t Level(int index) const { return IsValid(index) ? researchItems[size_t(index)].currentLevel : 0; }
    bool AtMax(int index) const { return IsValid(index) && researchItems[size_t(index)].MaxLevel(); }

    // Gems to finish now: one per started 90 seconds left.
    static double GetCostToComplete(double seconds);
    // Seconds until the running research ends (0 when none runs) and until the hurry cools down.
    double SecondsLeft() const;
    double HurryCooldownLeft() const;
    bool AdvertReady() const { return advertReady && advertReady(); }

    // Actions.
    void StartResearch(int index);
    void OpenScreen();  // the hurry screen
    void OpenResearchScreen();
    void Hurry();
    void HurryResearch();
    void InstantComplete();
    void CompleteResearch();

    // Periodic.
    void CheckResearchProgress();
    void CheckHurryCooldown();
    bool CanAffordUpgrade() const;
    void IncrementStatTracker();

    // The list.
    void SetupSlots();
    void RefreshSlots();

    // "01:02:03" from one hour up, else "01:30"; FormatTime first cuts to whole seconds.
    static std::string FormatTime(double seconds);
    static std::string FormatTimeWithColon(double seconds);

    void Save(SaveDictionary& saveData) override;
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override;

    std::string TypeName() const override { return "ResearchManager"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    DateTime Now() const;
    double Gold() const;
    double Gems() const;
    void ShowRunning();
    void ShowIdle();
    void SetCountdowns(const std::string& text);
    void SubscribeCooldown();
    void RefreshHurryButtons();
    Routine DelayedStat();
    void ClearSlots();

    ScopedSubscription<> secondTick_;
    ScopedSubscription<> notation_;  // the number form changed: costs again
    ScopedSubscription<> cooldownTick_;
};

}  // namespace drift
