#pragma once
// Joins the stage machine to what the player sees: fills the manager's presentation hooks with the
// banner, the character and the highlight screen, hands them the content's texts, and points the
// highlight at a stage's named object once that object exists (a rock's panel appears only after the
// field is laid out, which can be after the first stage began).
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "tutorial/TutorialContent.h"

namespace drift {

class TutorialBanner;
class TutorialCharacter;
class TutorialManager;
class UIFogTest;

class TutorialPresenter : public Component {
public:
    // Any piece may be missing; its hooks then stay empty.
    void Connect(const TutorialContent& content, TutorialManager* manager, TutorialBanner* banner,
                 TutorialCharacter* character, UIFogTest* fog);
    void ShowHighlight(const std::string& id);
    const std::string& PendingHighlight() const { return pending_; }

protected:
    void Update() override;

private:
    bool TryShowPending();
    std::vector<TutorialContent::NamedHighlight> highlights_;
    std::string pending_;
    TutorialManager* manager_ = nullptr;
    UIFogTest* fog_ = nullptr;
};

}  // namespace drift
