#include "tutorial/TutorialManager.h"

#include "core/CurrencyControllerStatics.h"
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
    goldEarned_.Bind(scene().Statics<CurrencyControllerStatics>().OnGoldEarned, [this](double gold, double) {
        scene().Statics<TutorialManagerStatics>().OnIncrement.Raise("earnGold", gold);
    });
}

}  // namespace drift
