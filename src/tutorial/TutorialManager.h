#pragma once
// The staged tutorial. Features report progress through the static raisers below; readers ask
// TutorialCompleted() whether the tutorial is over. The ledger's gains count as "earnGold" (the
// balance after the gain) from the manager's creation.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "tutorial/HighlightType.h"
#include "tutorial/TutorialManagerStatics.h"
#include "tutorial/TutorialStage.h"

namespace drift {

class TutorialManager : public Component {
public:
    static TutorialManager* Instance();
    static TutorialManagerStatics& Statics();

    // Raisers: each raises its event when it has handlers, otherwise does nothing.
    static void OnTrigger(const std::string& id);
    static void OnIncrementStage(const std::string& id, double newValue);
    static void OnCompleteCurrentStage();

    // Scene data, in play order.
    std::vector<TutorialStage> allStages;
    int currentStage = 0;
    bool tutorialCompleted = false;

    bool TutorialCompleted() const { return tutorialCompleted; }

    // Points the highlight at any object (the camera's tutorial search uses it); kept as the scene's
    // highlight request until the highlight screen shows it.
    void DoCustomHighlight(GameObject* target, float radius, HighlightType highlightType);

protected:
    // A tutorial without stages has nothing to teach: it starts finished.
    void Awake() override;

private:
    ScopedSubscription<double, double> goldEarned_;
};

}  // namespace drift
