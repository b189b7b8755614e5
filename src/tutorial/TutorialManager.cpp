/*
 * Runs the tutorial as a list of stages, one current at a time, and shows or hides parts of the
 * interface to match. The static calls raise scene events; while enabled, the manager receives
 * them, compares their id with the current stage, runs that stage's callbacks and raises the
 * completion event, which moves currentStage on. SetCurrentStage then applies the new stage to the
 * feature groups, sheen, banner, character and highlight. Banner and character are reached through
 * the presentation hooks, each tested before use because it may be unset. Loading enters the same
 * path at a safe stage, after hiding every registered object.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <utility>

#include "core/CurrencyControllerStatics.h"
#include "core/ObjectFinder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "tutorial/FeatureIdentifier.h"
#include "tutorial/TutorialHighlight.h"

namespace drift {

TutorialManager* TutorialManager::Instance() { return Scene::Active()->Instance<TutorialManager>(); }

TutorialManagerStatics& TutorialManager::Statics() { return Scene::Active()->Statics<TutorialManagerStatics>(); }

void TutorialManager::OnTrigger(const std::string& id) { Statics().OnTriggerStage.Raise(id); }

void TutorialManager::OnIncrementStage(const std::string& id, double newValue) {
    Statics().OnIncrement.Raise(id, newValue);
}

void TutorialManager::OnCompleteCurrentStage() { Statics().OnComplete.Raise(); }

// Null before the first stage is set up or once the index has left the list, so callers have to
// test the result.
const TutorialStage* TutorialManager::CurrentStage() const {
    return InRange(currentStage) ? &allStages[size_t(currentStage)] : nullptr;
}

// ---- Lifecycle ----

void TutorialManager::Awake() {
    scene().SetInstance(this);
    if (allStages.empty()) tutorialCompleted = true;
    // Earned gold is passed on as an "earnGold" event instead of calling IncrementStage directly.
    // This binding is made in Awake and OnDisable leaves it alone, but a disabled manager still
    // ignores gold because its own OnIncrement binding is gone.
    goldEarned_.Bind(scene().Statics<CurrencyControllerStatics>().OnGoldEarned, [this](double gold, double) {
        scene().Statics<TutorialManagerStatics>().OnIncrement.Raise("earnGold", gold);
    });
}

void TutorialManager::OnEnable() {
    TutorialManagerStatics& s = scene().Statics<TutorialManagerStatics>();
    trigger_.Bind(s.OnTriggerStage, [this](const std::string& id) { Trigger(id); });
    increment_.Bind(s.OnIncrement, [this](const std::string& id, double v) { IncrementStage(id, v); });
    complete_.Bind(s.OnComplete, [this] { CompleteCurrentStage(); });
}

void TutorialManager::OnDisable() {
    trigger_.Reset();
    increment_.Reset();
    complete_.Reset();
}

void TutorialManager::OnDestroy() { OnDisable(); }

// The markers have to be registered first, since DisableAllSheen reaches only objects in
// toggleObjects.
void TutorialManager::Start() {
    SetupFeatures();
    DisableAllSheen();
}

// ---- Triggers and counts ----

void TutorialManager::Trigger(const std::string& id) {
    if (tutorialCompleted || !InRange(currentStage)) return;
    TutorialStage& stage = allStages[size_t(currentStage)];
    if (stage.ID == id) CompleteStage(stage);
}

void TutorialManager::IncrementStage(const std::string& id, double newValue) {
    if (tutorialCompleted || !InRange(currentStage)) return;
    TutorialStage& stage = allStages[size_t(currentStage)];
    if (stage.ID != id) return;
    // The value is the new total, not an amount to add. With a target of 500, a report of 320 only
    // updates the banner, and a later 500 completes the stage.
    stage.currentValue = newValue;
    // The stage reference must not be used after this call: completion callbacks may insert
    // stages, which can move the vector's storage.
    if (newValue >= stage.targetValue) CompleteStage(stage);
    // After the completion: a finished count lands on the banner of the stage that has just begun.
    if (presentation.setValue) presentation.setValue(newValue);
}

void TutorialManager::TriggerCurrentStage() {
    if (tutorialCompleted || !InRange(currentStage)) return;
    CompleteStage(allStages[size_t(currentStage)]);
}

void TutorialManager::CompleteStage(TutorialStage& stage) {
    // Remembered to notice a callback that changes the stage itself. If one calls NextStage while
    // at 3, currentStage is already 4, and raising the completion as well would go on to 5 and
    // skip stage 4.
    const int completing = currentStage;
    // Copied: a callback may edit the stage list.
    const TutorialStage::Callbacks callbacks = stage.onTriggerEvent;
    for (const auto& callback : callbacks)
        if (callback) callback();
    // A callback that moved the tutorial on has already done what completing would.
    if (currentStage != completing || tutorialCompleted) return;
    // Goes through the event, so CompleteCurrentStage runs by way of the binding made in OnEnable,
    // and other listeners hear of the completion too.
    OnCompleteCurrentStage();
}

void TutorialManager::CompleteCurrentStage() {
    if (tutorialCompleted || !InRange(currentStage)) return;
    // Must come before the index moves, because ToggleSheenObjects looks up the sheen of the
    // current stage.
    ToggleSheenObjects(false);
    if (presentation.pulse && presentation.bannerActive && presentation.bannerActive()) presentation.pulse();
    currentStage += 1;
    SetCurrentStage(currentStage);
}

void TutorialManager::NextStage() {
    if (tutorialCompleted) return;
    currentStage += 1;
    SetCurrentStage(currentStage);
}

// Expects currentStage to equal s already, since ToggleSheenObjects reads the member, and s must
// not be negative. An s past the last stage ends the tutorial; it returns before UpdateFeatures,
// so the interface stays as the last stage left it.
void TutorialManager::SetCurrentStage(int s) {
    if (s >= StageCount()) {
        if (presentation.hideCharacter) presentation.hideCharacter();
        if (presentation.deactivateCharacter) presentation.deactivateCharacter();
        ClearHighlight();
        tutorialCompleted = true;
        log().Info("Tutorial completed");
        return;
    }
    const TutorialStage& stage = allStages[size_t(s)];
    UpdateFeatures(stage);
    ToggleSheenObjects(true);
    if (stage.bannerActive) {
        if (presentation.setDisplay) presentation.setDisplay(stage.bannerID, hideFlags > 0);
    } else if (presentation.disableBanner) {
        presentation.disableBanner();
    }
    if (stage.characterActive) {
        if (presentation.showCharacter) presentation.showCharacter(stage.characterID);
    } else if (presentation.characterActive && presentation.characterActive() && presentation.hideCharacter) {
        presentation.hideCharacter();
    }
    if (stage.highlightDisplay && presentation.showHighlight)
        presentation.showHighlight(stage.highlightID);
    else
        ClearHighlight();
    // Started last, so onBeginEvent finds the stage fully applied.
    StartRoutine(BeginLater(s));
}

Routine TutorialManager::BeginLater(int stage) {
    co_await NextFrame{};
    // The tutorial may have moved on or the list may have shrunk during the frame; the begin
    // callbacks of a stage that is no longer current are dropped.
    if (!InRange(stage) || currentStage != stage) co_return;
    const TutorialStage::Callbacks callbacks = allStages[size_t(stage)].onBeginEvent;
    for (const auto& callback : callbacks)
        if (callback) callback();
}

// ---- Loading, switching off ----

void TutorialManager::LoadAtStage(int stage) {
    // Registration comes first, because DisableAllFeatures and DisableAllSheen below can hide only
    // what is in the registry.
    SetupFeatures();
    if (stage >= StageCount()) {
        currentStage = kFinishedStage;
        DisableNewTutorial();
        return;
    }
    if (presentation.forceCloseSplash) presentation.forceCloseSplash();
    if (presentation.setBannerObjectActive) presentation.setBannerObjectActive(true);
    if (presentation.deactivateCharacter) presentation.deactivateCharacter();
    ClearHighlight();
    DisableAllFeatures();
    DisableAllSheen();
    // The registry's groups are all hidden now: every switch of the first stage applies.
    currentMatrix = FeatureMatrix::GetEmptyMatrix();
    const int s = GetSafeState(stage);
    currentStage = s;
    if (!InRange(s)) {  // content without a safe stage: nothing to resume at
        DisableNewTutorial();
        return;
    }
    // Asked to start at a stage, the tutorial runs again even after it was over: a finished tutorial
    // at a stage of the list would hide the interface and ignore every trigger.
    tutorialCompleted = false;
    SetCurrentStage(s);
    // These run at once, ahead of the stage's onBeginEvent callbacks, which wait for the next
    // frame.
    const TutorialStage::Callbacks callbacks = allStages[size_t(s)].onLoadEvent;
    for (const auto& callback : callbacks)
        if (callback) callback();
    // Shows the sheen a second time after a second, which restores it if Start runs after the load
    // and hides it again.
    StartRoutine(ShowSheenLater());
}

Routine TutorialManager::ShowSheenLater() {
    co_await WaitSeconds{1.0f};
    // Works on whichever stage is current after the wait, and does nothing if the tutorial has
    // ended by then.
    ToggleSheenObjects(true);
}

// Stage IDs are trigger names and may repeat, for instance two "earnGold" stages; the first match
// wins. An unknown ID starts at stage 0.
void TutorialManager::LoadAtStage(const std::string& stageID) {
    for (int i = 0; i < StageCount(); ++i)
        if (allStages[size_t(i)].ID == stageID) return LoadAtStage(i);
    LoadAtStage(0);
}

void TutorialManager::DisableNewTutorial() {
    SetupFeatures();
    currentStage = kFinishedStage;
    if (presentation.disableBanner) presentation.disableBanner();
    if (presentation.hideCharacter) presentation.hideCharacter();
    if (presentation.deactivateCharacter) presentation.deactivateCharacter();
    ClearHighlight();
    DisableAllSheen();
    tutorialCompleted = true;
}

// Picks the stage to resume at. With safe stages 0, 3 and 6, index 3 stays 3; index 4 gives 6 with
// safety Next and 3 with Previous. Index 7 has no safe stage after it and falls through to the
// last one, 6. The result is kFinishedStage when no stage is safe, which LoadAtStage tests for.
int TutorialManager::GetSafeState(int index) const {
    std::vector<int> safe;
    for (int i = 0; i < StageCount(); ++i)
        if (allStages[size_t(i)].isSafeState) safe.push_back(i);
    if (safe.empty()) return kFinishedStage;
    if (std::find(safe.begin(), safe.end(), index) != safe.end()) return index;
    if (index > 0 && index < StageCount()) {
        if (allStages[size_t(index)].safety == SafeState::Next) {
            for (int s : safe)
                if (s >= index) return s;
        } else {
            // Relies on safe being in ascending order: the first entry at or beyond the index has
            // the wanted stage just before it.
            for (size_t i = 1; i < safe.size(); ++i)
                if (safe[i] >= index) return safe[i - 1];
        }
    }
    return safe.back();
}

void TutorialManager::ToggleShowTutorial(bool show) {
    // A counter rather than a flag, so several screens can hide the banner at once: two hides and
    // one show leave 1, and SetCurrentStage still passes hide for the next banner. It is kept up
    // even after completion, and extra shows cannot take it below 0.
    hideFlags = std::max(0, hideFlags + (show ? -1 : 1));
    if (tutorialCompleted) return;
    if (!show || !InRange(currentStage)) {
        if (presentation.disableBanner) presentation.disableBanner();
        return;
    }
    if (allStages[size_t(currentStage)].bannerActive && presentation.enableBanner) presentation.enableBanner();
}

void TutorialManager::DoCustomHighlight(GameObject* target, float radius, HighlightType highlightType) {
    TutorialHighlight::Statics().Request(target, radius, highlightType);
}

void TutorialManager::ClearHighlight() {
    // Always asked: a named highlight reaches the screen without passing through this record.
    TutorialHighlight& highlight = scene().Statics<TutorialHighlight>();
    // Null and 1.5 stand for no highlight; the mode is handed back unchanged, so only target and
    // radius are reset.
    highlight.Request(nullptr, 1.5f, highlight.mode);
}

// Only the list changes. currentStage is an index and does not follow its stage: swapping 2 and 5
// while at 2 makes the former stage 5 current, without applying it.
void TutorialManager::Swap(int index1, int index2) {
    if (!InRange(index1) || !InRange(index2)) return;
    std::swap(allStages[size_t(index1)], allStages[size_t(index2)]);
}

void TutorialManager::InsertNewStage(int index) {
    // An index equal to StageCount() is allowed and appends.
    if (index < 0 || index > StageCount()) return;
    allStages.insert(allStages.begin() + index, TutorialStage{});
}

// ---- Save ----

void TutorialManager::Save(SaveDictionary& saveData) {
    // After the last stage currentStage equals StageCount(), which is out of range, so a completed
    // tutorial is stored as kFinishedStage and does not depend on the list's length.
    saveData.Add(kStageTag, int32_t(InRange(currentStage) ? currentStage : kFinishedStage));
}

void TutorialManager::Load(SaveDataWrapper loadedData) {
    int32_t stage = loadedData.LoadData<int32_t>(kStageTag, kFinishedStage);
    log().Info("Loading at stage " + std::to_string(stage));
    // With 12 stages a saved 40 lands here, is reported as outside 0 to 11 and becomes the first
    // safe stage. Without this, LoadAtStage would take any number past the end as finished.
    if (stage != kFinishedStage && !InRange(stage) && !allStages.empty()) {
        // A stage this tutorial does not have: start it again rather than skip it unseen.
        int firstSafe = 0;
        for (int i = 0; i < StageCount(); ++i)
            if (allStages[size_t(i)].isSafeState) {
                firstSafe = i;
                break;
            }
        loadedData.ReportDamage(kStageTag, "tutorial stage " + std::to_string(stage) + " is outside 0 to " +
                                               std::to_string(StageCount() - 1) + "; resumes at stage " +
                                               std::to_string(firstSafe));
        stage = firstSafe;
    }
    LoadAtStage(stage);
}

void TutorialManager::LoadDefault() {
    if (!services().settings.newGameTutorial) {
        log().Info("New game without the tutorial (settings)");
        DisableNewTutorial();
        return;
    }
    LoadAtStage(0);
}

// ---- Feature registry ----

void TutorialManager::SetupFeatures() {
    // Start and the loading calls all come through here, whichever runs first. A second pass would
    // push each object into its list again.
    if (featuresInitialised) return;
    for (FeatureIdentifier* marker : ObjectFinder::FindAllObjectsOfType<FeatureIdentifier>()) {
        if (marker->type != Feature::None)
            AddFeatureObject(marker->type, &marker->gameObject());
        else
            AddToggleObject(marker->ID, &marker->gameObject());
    }
    featuresInitialised = true;
}

void TutorialManager::AddFeatureObject(Feature feature, GameObject* object) { features[feature].push_back(object); }

void TutorialManager::AddToggleObject(const std::string& id, GameObject* object) { toggleObjects[id].push_back(object); }

void TutorialManager::UpdateFeatures(const TutorialStage& stage) {
    // Only groups that differ from currentMatrix are switched, so that member must match what is
    // on screen. Code that changes the groups by another way has to reset it, as LoadAtStage does.
    for (Feature f : stage.featureMatrix.FindAllChangedFeatures(currentMatrix)) {
        auto it = features.find(f);
        if (it == features.end()) continue;
        const bool show = stage.featureMatrix.GetValueForFeature(f);
        for (GameObject* object : it->second) object->SetActive(show);
    }
    currentMatrix = stage.featureMatrix;
}

void TutorialManager::DisableAllFeatures() {
    for (auto& [feature, objects] : features)
        for (GameObject* object : objects) object->SetActive(false);
}

void TutorialManager::DisableAllSheen() {
    for (auto& [id, objects] : toggleObjects)
        for (GameObject* object : objects) object->SetActive(false);
}

void TutorialManager::ToggleSheenObjects(bool show) {
    const TutorialStage* stage = CurrentStage();
    if (!stage) return;
    auto it = toggleObjects.find(stage->sheenID);
    if (it == toggleObjects.end()) return;
    for (GameObject* object : it->second) object->SetActive(show);
}

void TutorialManager::ForceDisableAllSheen() { StartRoutine(HideSheenLater()); }

Routine TutorialManager::HideSheenLater() {
    co_await WaitSeconds{1.0f};
    // Asks FeatureIdentifier for the None markers after the wait instead of using toggleObjects,
    // so it does not depend on SetupFeatures having run.
    for (FeatureIdentifier* marker : FeatureIdentifier::GetAllFeaturesByType(Feature::None))
        marker->gameObject().SetActive(false);
}

void TutorialManager::SetActiveByName(const std::string& tag) {
    for (GameObject* object : FeatureIdentifier::GetAllFeaturesByName(tag)) object->SetActive(true);
}

void TutorialManager::SetInactiveByName(const std::string& tag) {
    for (GameObject* object : FeatureIdentifier::GetAllFeaturesByName(tag)) object->SetActive(false);
}

std::vector<Feature> TutorialManager::VisibleFeatures() const {
    std::vector<Feature> visible;
    // A group counts as visible only if every object in it is switched on. The empty test is
    // needed because all_of is true for an empty list. activeSelf looks at the object's own
    // switch, so a hidden parent does not matter here.
    for (const auto& [feature, objects] : features)
        if (!objects.empty() && std::all_of(objects.begin(), objects.end(),
                                            [](const GameObject* o) { return o->activeSelf(); }))
            visible.push_back(feature);
    return visible;
}

}  // namespace drift
