/*
 * Moves a CanvasGroup's alpha towards 1 or 0 each frame, depending on whether the camera
 * controller's current view matches the group's own, while input switches at once instead of
 * following the fade.
 */
#include "ui/ViewGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/BasicCameraController.h"

namespace drift {

void ViewGroup::Awake() {
    if (!group) group = gameObject().GetComponent<CanvasGroup>();
    if (!group) group = gameObject().AddComponent<CanvasGroup>();
    // Hidden until its view comes: the first frame must not flash it.
    group->alpha = Shown() ? 1 : 0;
    group->interactable = group->blocksRaycasts = Shown();
}

bool ViewGroup::Shown() const {
    const BasicCameraController* camera = scene().Instance<BasicCameraController>();
    return camera && camera->currentView == shownIn;
}

void ViewGroup::Update() {
    const bool shown = Shown();
    group->interactable = group->blocksRaycasts = shown;
    // With fadeSeconds at 0.35, a frame of 0.07 seconds steps 0.2, so a full fade takes five
    // frames; zero or less jumps in one.
    float step = fadeSeconds > 0 ? time().deltaTime / fadeSeconds : 1;
    group->alpha = mathf::Clamp01(group->alpha + (shown ? step : -step));
}

}  // namespace drift
