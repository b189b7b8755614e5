#include "tutorial/TutorialManager.h"

#include "platform/engine/Scene.h"
#include "tutorial/TutorialHighlight.h"

namespace drift {

TutorialManager* TutorialManager::Instance() { return Scene::Active()->Instance<TutorialManager>(); }

TutorialManagerStatics& TutorialManager::Statics() { return Scene::Active()->Statics<TutorialManagerStatics>(); }

void TutorialManager::OnTrigger(const std::string& id) { Statics().OnTriggerStage.Raise(id); }

void TutorialManager::OnIncrementStage(const std::string& id, double newValue) {
    Statics().OnIncrement.Raise(id, newValue);
}

void TutorialManager::OnCompleteCurrentStage() { Statics().OnComplete.Raise(); }

void TutorialManager::DoCustomHighlight(GameObject* target, float radius, HighlightType highlightType) {
    TutorialHighlight::Statics().Request(target, radius, highlightType);
}

void TutorialManager::Awake() {
    scene().SetInstance(this);
    if (allStages.empty()) tutorialCompleted = true;
}

}  // namespace drift
