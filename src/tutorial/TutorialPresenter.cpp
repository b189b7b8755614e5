/*
 * Links the tutorial's stage logic to the banner, the character box and the fog through callbacks
 * placed in the manager's presentation. Connect comes first, as it stores the pointers and
 * highlight list the rest works from. A highlight request waits in pending_ and is tried at once;
 * while its target is missing or inactive, Update tries again each frame until it is shown or the
 * stage no longer wants it. Update then also lifts the character box off the hole.
 */
#include "tutorial/TutorialPresenter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/RectTransform.h"
#include "tutorial/Highlight.h"
#include "tutorial/TutorialBanner.h"
#include "tutorial/TutorialCharacter.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/UIFogTest.h"

namespace drift {

namespace {

// An empty text in the content means that part of the banner is absent.
TutorialDisplay ToDisplay(const TutorialContent::BannerText& b) {
    TutorialDisplay d;
    d.name = b.name;
    d.hasBefore = !b.beforeText.empty();
    d.beforeText = b.beforeText;
    d.hasAfter = !b.afterText.empty();
    d.afterText = b.afterText;
    d.counted = b.counted;
    d.maxValue = b.maxValue;
    return d;
}

TutorialCharacterStage ToLine(const TutorialContent::CharacterLine& l) {
    TutorialCharacterStage s;
    s.ID = l.id;
    s.displayText = l.text;
    s.continueButton = l.continueButton;
    s.additionalDelay = l.additionalDelay;
    return s;
}

}  // namespace

// The hooks capture these raw pointers and this, so all of them must outlive the manager's use of
// the hooks.
void TutorialPresenter::Connect(const TutorialContent& content, TutorialManager* manager,
                                TutorialBanner* banner, TutorialCharacter* character, UIFogTest* fog) {
    manager_ = manager;
    fog_ = fog;
    character_ = character;
    highlights_ = content.highlights;
    if (!manager) return;
    TutorialPresentation& p = manager->presentation;
    if (banner) {
        for (const auto& b : content.banners) banner->AddDisplay(ToDisplay(b));
        p.setDisplay = [banner](const std::string& id, bool hide) { banner->SetDisplay(id, hide); };
        p.disableBanner = [banner] { banner->DisableBanner(); };
        p.enableBanner = [banner] { banner->EnableBanner(); };
        p.pulse = [banner] { banner->Pulse(); };
        p.setValue = [banner](double v) { banner->SetValue(v); };
        p.bannerActive = [banner] { return banner->IsActive(); };
        p.setBannerObjectActive = [banner](bool active) { banner->gameObject().SetActive(active); };
    }
    if (character) {
        for (const auto& l : content.lines) character->AddStage(ToLine(l));
        p.showCharacter = [character](const std::string& id) { character->ShowTutorialCharacterStage(id); };
        p.hideCharacter = [character] { character->HideCharacter(); };
        p.deactivateCharacter = [character] {
            // Gone at once; the next line slides in again.
            character->characterHidden = true;
            character->gameObject().SetActive(false);
        };
        p.characterActive = [character] { return character->IsCharacterActive(); };
    }
    if (fog) p.showHighlight = [this](const std::string& id) { ShowHighlight(id); };
}

// A new request overwrites one still waiting, so at most one highlight is pending.
void TutorialPresenter::ShowHighlight(const std::string& id) {
    pending_ = id;
    if (!TryShowPending() && fog_) fog_->Hide();  // no stale hole while the target is not there yet
}

void TutorialPresenter::Update() {
    if (!pending_.empty()) TryShowPending();
    KeepBoxClearOfHighlight();
}

void TutorialPresenter::KeepBoxClearOfHighlight() {
    GameObject* box = character_ ? character_->panel : nullptr;
    if (!box) return;
    // A box moved to a screen edge on purpose (MoveToTopOfScreen, MoveToBottomOfScreen) stays there.
    if (const auto* rect = box->GetComponent<RectTransform>(); rect && !(rect->pivot == Vec2{0.5f, 0.5f}))
        return;
    // The resting height is read once, before the first write below; read later it could be the
    // raised 230, and the box would never come down.
    if (!boxLowKnown_) {
        boxLowY_ = box->localPosition.y;
        boxLowKnown_ = true;
    }
    // A hole at y 500 raises the box, one at exactly 260 or 720 does not. Drawn() follows the
    // eased radius, so the box stays up until a closing highlight has widened to 1.5.
    const bool behind = fog_ && fog_->Drawn() && fog_->HighlightPixel().y > kBoxCoverFrom &&
                        fog_->HighlightPixel().y < kBoxCoverTo;
    box->localPosition.y = behind ? kBoxHighY : boxLowY_;
}

// On false, pending_ tells the two cases apart: cleared means the request is over, kept means the
// target is not ready and Update retries.
bool TutorialPresenter::TryShowPending() {
    // Only for the stage that asked: a later stage may have cleared or replaced the highlight.
    const TutorialStage* stage = manager_ ? manager_->CurrentStage() : nullptr;
    if (!fog_ || !stage || manager_->TutorialCompleted() || !stage->highlightDisplay ||
        stage->highlightID != pending_) {
        pending_.clear();
        return false;
    }
    for (const auto& h : highlights_) {
        if (h.id != pending_) continue;
        GameObject* target = ResolveTarget(h.object);
        if (!target || !target->activeInHierarchy()) return false;
        // AddHighlight replaces an entry with the same ID, so the lookup in ShowHighlight gets the
        // object resolved just now.
        fog_->AddHighlight(Highlight{h.id, target, h.type, h.radius});
        fog_->ShowHighlight(h.id);
        pending_.clear();
        return true;
    }
    pending_.clear();
    return false;
}

GameObject* TutorialPresenter::ResolveTarget(const std::string& path) const {
    const size_t star = path.find("/*/");
    if (star == std::string::npos) return scene().Find(path);
    GameObject* parent = scene().Find(path.substr(0, star));
    if (!parent) return nullptr;
    const std::string rest = path.substr(star + 3);
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        GameObject* candidate = parent->GetChild(i)->Find(rest);
        if (!candidate || !candidate->activeInHierarchy()) continue;
        const Vec3 at = parent->GetChild(i)->WorldPosition();
        // The squared distance from the world origin is enough for comparing. It is measured at
        // the child, not at the object found inside it, and a tie keeps the earlier child.
        const float distance = at.x * at.x + at.y * at.y;
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace drift
