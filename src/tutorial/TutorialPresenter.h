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

class GameObject;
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
    // A highlight object path; a "*" step stands for the child, of those whose rest of the path is
    // shown, nearest the field's centre (the first rock to scan, the scanned rock's MINE, ...).
    GameObject* ResolveTarget(const std::string& path) const;

protected:
    void Update() override;

    // The pilot's box sits low; while the highlight circles something behind it, it moves up (canvas
    // y of the box's centre, centre origin, and the band of canvas pixels from the bottom it covers).
    static constexpr float kBoxHighY = 230;
    static constexpr float kBoxCoverFrom = 260, kBoxCoverTo = 720;

private:
    bool TryShowPending();
    void KeepBoxClearOfHighlight();
    TutorialCharacter* character_ = nullptr;
    float boxLowY_ = 0;
    bool boxLowKnown_ = false;
    std::vector<TutorialContent::NamedHighlight> highlights_;
    std::string pending_;
    TutorialManager* manager_ = nullptr;
    UIFogTest* fog_ = nullptr;
};

}  // namespace drift
