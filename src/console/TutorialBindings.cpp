/*
 * Exposes the tutorial manager to the console and reports its progress as a state section. Nearly
 * all operations bind straight to the manager's own functions, so checks on their arguments are
 * not made here. TutorialSection reads the manager afresh for each snapshot and combines overall
 * progress with the details of the current stage, if there is one.
 */
#include "console/TutorialBindings.h"

#include <string>

#include "console/JsonReply.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "tutorial/Feature.h"
#include "tutorial/FeatureIdentifier.h"
#include "tutorial/TutorialManager.h"

namespace drift {

namespace {

using nlohmann::json;

json TutorialSection() {
    const TutorialManager* t = TutorialManager::Instance();
    // With no manager the whole section is null, which a script can tell apart from a finished
    // tutorial, where completed is true.
    if (!t) return nullptr;
    json visible = json::array();
    for (Feature f : t->VisibleFeatures()) visible.push_back(FeatureName(f));
    json reply = {{"stage", t->currentStage},
                  {"stages", t->StageCount()},
                  {"completed", t->TutorialCompleted()},
                  {"hideFlags", t->hideFlags},
                  {"visibleFeatures", visible}};
    // These keys are added only while there is a current stage, so a reader must expect id, count
    // and target to be absent, not null. banner and character are different: within a stage they
    // are present, and null when that part is switched off.
    if (const TutorialStage* s = t->CurrentStage()) {
        reply["id"] = s->ID;
        reply["count"] = JsonReply::Number(s->currentValue);
        reply["target"] = JsonReply::Number(s->targetValue);
        // Both arms are wrapped in json because the conditional operator needs one common type for
        // an id and nullptr.
        reply["banner"] = s->bannerActive ? json(s->bannerID) : json(nullptr);
        reply["character"] = s->characterActive ? json(s->characterID) : json(nullptr);
        reply["safe"] = s->isSafeState;
    }
    return reply;
}

}  // namespace

void TutorialBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    using T = TutorialManager;
    // The three On... operations are registered as plain functions, not as methods on an instance,
    // unlike Trigger, IncrementStage and CompleteCurrentStage below.
    operations.RegisterFunction("TutorialManager.OnTrigger", &T::OnTrigger, {"id"});
    operations.RegisterFunction("TutorialManager.OnIncrementStage", &T::OnIncrementStage, {"id", "value"});
    operations.RegisterFunction("TutorialManager.OnCompleteCurrentStage", &T::OnCompleteCurrentStage, {});
    operations.RegisterMethod("TutorialManager.TutorialCompleted", &T::TutorialCompleted, {});
    operations.RegisterMethod("TutorialManager.Trigger", &T::Trigger, {"id"});
    operations.RegisterMethod("TutorialManager.IncrementStage", &T::IncrementStage, {"id", "value"});
    operations.RegisterMethod("TutorialManager.CompleteCurrentStage", &T::CompleteCurrentStage, {});
    operations.RegisterMethod("TutorialManager.TriggerCurrentStage", &T::TriggerCurrentStage, {});
    operations.RegisterMethod("TutorialManager.NextStage", &T::NextStage, {});
    // LoadAtStage is overloaded, so its bare address would be ambiguous; the casts pick the int
    // version here and the string version next. Each gets a console name of its own, so the number
    // form and the id form cannot be confused.
    operations.RegisterMethod("TutorialManager.LoadAtStage", static_cast<void (T::*)(int)>(&T::LoadAtStage), {"stage"});
    operations.RegisterMethod("TutorialManager.LoadAtStageID",
                              static_cast<void (T::*)(const std::string&)>(&T::LoadAtStage), {"stageID"});
    operations.RegisterMethod("TutorialManager.DisableNewTutorial", &T::DisableNewTutorial, {});
    operations.RegisterMethod("TutorialManager.ToggleShowTutorial", &T::ToggleShowTutorial, {"show"});
    operations.RegisterMethod("TutorialManager.Swap", &T::Swap, {"index1", "index2"});
    operations.RegisterMethod("TutorialManager.InsertNewStage", &T::InsertNewStage, {"index"});
    operations.RegisterMethod("TutorialManager.GetSafeState", &T::GetSafeState, {"index"});
    operations.RegisterMethod("TutorialManager.DisableAllFeatures", &T::DisableAllFeatures, {});
    operations.RegisterMethod("TutorialManager.DisableAllSheen", &T::DisableAllSheen, {});
    operations.RegisterMethod("TutorialManager.ToggleSheenObjects", &T::ToggleSheenObjects, {"show"});
    operations.RegisterMethod("TutorialManager.ForceDisableAllSheen", &T::ForceDisableAllSheen, {});
    operations.RegisterMethod("TutorialManager.SetActiveByName", &T::SetActiveByName, {"tag"});
    operations.RegisterMethod("TutorialManager.SetInactiveByName", &T::SetInactiveByName, {"tag"});
    operations.RegisterFunction("FeatureIdentifier.CountByName", [](const std::string& tag) {
        // A tag that matches nothing replies 0 and is not an error.
        return int32_t(FeatureIdentifier::GetAllFeaturesByName(tag).size());
    }, {"tag"});

    snapshots.Add("tutorial", [] { return TutorialSection(); });
}

}  // namespace drift
