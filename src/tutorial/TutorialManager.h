#pragma once
// The staged tutorial. Features report progress through the static raisers below and never call the
// manager; only the current stage reacts, to its own trigger ID or count. Readers ask
// TutorialCompleted() whether the tutorial is over. The ledger's gains count as "earnGold" (the
// balance after the gain). A save participant with one tag, "tutorialStage" (the stage index, 100 when
// finished). It also keeps the registry of the interface groups and attention objects it reveals.
#include <map>
#include <string>
#include <vector>

#include "core/ISaveLoad.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "tutorial/Feature.h"
#include "tutorial/FeatureMatrix.h"
#include "tutorial/HighlightType.h"
#include "tutorial/TutorialManagerStatics.h"
#include "tutorial/TutorialPresentation.h"
#include "tutorial/TutorialStage.h"

namespace drift {

class TutorialManager : public Component, public ISaveLoad {
public:
    static constexpr int kFinishedStage = 100;
    static constexpr const char* kStageTag = "tutorialStage";

    static TutorialManager* Instance();
    static TutorialManagerStatics& Statics();

    // Raisers: each raises its event when it has handlers, otherwise does nothing.
    static void OnTrigger(const std::string& id);
    static void OnIncrementStage(const std::string& id, double newValue);
    static void OnCompleteCurrentStage();

    // Scene data, in play order.
    std::vector<TutorialStage> allStages;
    int currentStage = 0;  // >= the stage count: finished (saved as 100)
    bool tutorialCompleted = false;
    int hideFlags = 0;  // outstanding requests to hide the banner
    TutorialPresentation presentation;

    // The registry of marked objects, built once before the first stage.
    std::map<Feature, std::vector<GameObject*>> features;
    std::map<std::string, std::vector<GameObject*>> toggleObjects;
    FeatureMatrix currentMatrix;
    bool featuresInitialised = false;

    bool TutorialCompleted() const { return tutorialCompleted; }
    int StageCount() const { return int(allStages.size()); }
    // The current stage, or nullptr when finished or out of range.
    const TutorialStage* CurrentStage() const;

    // Handlers of the three events; subscribed while enabled.
    void Trigger(const std::string& id);
    void IncrementStage(const std::string& id, double newValue);
    void CompleteCurrentStage();
    // Completes the current stage whatever its ID.
    void TriggerCurrentStage();
    // Moves on without completing the current stage (no callbacks, no pulse).
    void NextStage();
    // Starts the tutorial at the safe stage for index (hiding every group first); at or past the end
    // switches it off.
    void LoadAtStage(int stage);
    void LoadAtStage(const std::string& stageID);
    // The tutorial is off for good; the interface groups keep their state.
    void DisableNewTutorial();
    void ToggleShowTutorial(bool show);
    // Points the highlight at any object (the camera's tutorial search uses it).
    void DoCustomHighlight(GameObject* target, float radius, HighlightType highlightType);
    void Swap(int index1, int index2);
    void InsertNewStage(int index);
    // The stage a load at index resumes at (see SafeState).
    int GetSafeState(int index) const;

    // Feature registry.
    void UpdateFeatures(const TutorialStage& stage);
    void DisableAllFeatures();
    void DisableAllSheen();
    void ToggleSheenObjects(bool show);
    void ForceDisableAllSheen();
    void SetActiveByName(const std::string& tag);
    void SetInactiveByName(const std::string& tag);
    // Every group whose objects are showing now, in the order of the Feature values.
    std::vector<Feature> VisibleFeatures() const;

    void Save(SaveDictionary& saveData) override;
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override;

protected:
    // A tutorial without stages has nothing to teach: it starts finished.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;

private:
    bool InRange(int stage) const { return stage >= 0 && stage < StageCount(); }
    void SetCurrentStage(int s);
    void CompleteStage(TutorialStage& stage);
    void SetupFeatures();
    void AddFeatureObject(Feature feature, GameObject* object);
    void AddToggleObject(const std::string& id, GameObject* object);
    void ClearHighlight();
    Routine BeginLater(int stage);
    Routine ShowSheenLater();
    Routine HideSheenLater();

    ScopedSubscription<double, double> goldEarned_;
    ScopedSubscription<const std::string&> trigger_;
    ScopedSubscription<const std::string&, double> increment_;
    ScopedSubscription<> complete_;
};

}  // namespace drift
