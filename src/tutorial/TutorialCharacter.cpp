/*
 * Shows the tutorial character's dialogue lines and slides the character in and out.
 * ShowTutorialCharacterStage looks a line up by ID, wakes the object and hands the text with its
 * callbacks to the typewriter. The characterHidden flag links the parts: showing clears it, hiding
 * sets it, Update moves the slide towards whichever end it names, and LeaveLater reads it before
 * switching the object off. The two MoveTo methods place the dialogue box independently of that
 * slide.
 */
#include "tutorial/TutorialCharacter.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "tutorial/Typewriter.h"

namespace drift {

TutorialCharacter* TutorialCharacter::Instance() { return Scene::Active()->Instance<TutorialCharacter>(); }

void TutorialCharacter::Awake() {
    scene().SetInstance(this);
    for (size_t i = 0; i < characterStages.size(); ++i) allStages_.emplace(characterStages[i].ID, i);
}

// Replacing in place and appending at the end both leave existing positions alone, so the indices
// held in allStages_ stay right. Removing or reordering characterStages would break them.
void TutorialCharacter::AddStage(const TutorialCharacterStage& stage) {
    auto it = allStages_.find(stage.ID);
    if (it != allStages_.end()) {
        characterStages[it->second] = stage;
        return;
    }
    characterStages.push_back(stage);
    allStages_.emplace(stage.ID, characterStages.size() - 1);
}

// The pointer leads into characterStages, so a later AddStage that grows the vector can leave it
// dangling.
const TutorialCharacterStage* TutorialCharacter::FindStage(const std::string& id) const {
    auto it = allStages_.find(id);
    return it == allStages_.end() ? nullptr : &characterStages[it->second];
}

bool TutorialCharacter::IsCharacterActive() const { return gameObject().activeSelf(); }

void TutorialCharacter::ShowTutorialCharacterStage(const std::string& stageID) {
    const TutorialCharacterStage* line = FindStage(stageID);
    if (!line) return;
    // Copied: a callback of the line may replace the table.
    const TutorialCharacterStage stage = *line;
    gameObject().SetActive(true);
    if (characterHidden) {
        if (characterAnim) characterAnim->SetBool(kMoveIn, true);
        characterHidden = false;
    }
    if (displayText) displayText->SetText(stage.displayText);
    if (typewriter)
        typewriter->PlayTypeWriter(stage.displayText, stage.onBegin, stage.onEnd, stage.continueButton,
                                   stage.additionalDelay);
}

void TutorialCharacter::Update() {
    const float goal = characterHidden ? 0.0f : 1.0f;
    if (slide == goal) return;
    const float step = time().deltaTime / kSlideSeconds;
    slide = slide < goal ? std::min(goal, slide + step) : std::max(goal, slide - step);
    // Ease-out: fast at first, slow at the end. At slide 0.5 eased is 0.75, so x is 0.25 * -1100 =
    // -275; at slide 1 it is 0.
    const float eased = 1 - (1 - slide) * (1 - slide);
    gameObject().localPosition.x = (1 - eased) * kSlideDistance;
}

void TutorialCharacter::HideCharacter() {
    if (characterAnim) characterAnim->SetBool(kMoveIn, false);
    characterHidden = true;
    if (gameObject().activeInHierarchy()) StartRoutine(LeaveLater());
}

Routine TutorialCharacter::LeaveLater() {
    co_await WaitSeconds{kLeaveSeconds};
    // A line shown within the second keeps the character.
    if (characterHidden) gameObject().SetActive(false);
}

void TutorialCharacter::PlayClip(const std::string& clipID) {
    if (playSound) playSound(clipID);
}

TutorialCharacter::ScreenFrame TutorialCharacter::Frame() const {
    const Camera* camera = Camera::Instance();
    const GameObject* root = gameObject().parent();
    while (root && root->parent()) root = root->parent();
    // A zero root scale is replaced by 1, because both MoveTo methods divide by it.
    return {camera ? camera->viewport : Vec2{1080, 1920}, root && root->localScale.x != 0 ? root->localScale.x : 1.0f};
}

void TutorialCharacter::MoveToTopOfScreen() {
    if (!panel) return;
    const auto [screen, s] = Frame();
    if (auto* rect = panel->GetComponent<RectTransform>()) rect->pivot = {0, 1};  // the box hangs from there
    // Viewport pixels are divided by the canvas scale to get local units. With a 1080 by 1920
    // viewport and scale 2 the box goes to x -270 and y 480 - 160 = 320.
    panel->localPosition = {-screen.x / 2 / s, screen.y / 2 / s - 160, 0};
}

void TutorialCharacter::MoveToBottomOfScreen() {
    if (!panel) return;
    const auto [screen, s] = Frame();
    if (auto* rect = panel->GetComponent<RectTransform>()) rect->pivot = {0, 0};  // the box stands on there
    panel->localPosition = Vec3{-screen.x / 2, -screen.y / 2, 0} * (1 / s);
}

}  // namespace drift
