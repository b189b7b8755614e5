#include "ui/UIScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Animator.h"
#include "ui/AudioManager.h"
#include "ui/UIManager.h"

namespace drift {

void UIScreen::Open() {
    if (open) return;
    CancelPendingDeactivation();
    transitioning = true;
    AudioManager::Play("Click", 1);
    gameObject().SetActive(true);
    // Routines only start on an active object, so the stop is scheduled once the screen is active.
    ScheduleStopTransitioning();
    SetAnimatorOpen(true);
    open = true;
    if (UIManager* manager = UIManager::Instance()) manager->AddToStack(this);
    gameObject().SetAsLastSibling();
    onOpen.Raise();
}

void UIScreen::Close() {
    if (!open || forceOpen || transitioning) return;
    transitioning = true;
    AudioManager::Play("Close", 1);
    SetAnimatorOpen(false);
    StartDeactivation();
    open = false;
    if (UIManager* manager = UIManager::Instance()) manager->RemoveFromStack(this);
    onClose.Raise();
}

void UIScreen::CloseInstant() {
    if (!open || forceOpen) return;
    transitioning = false;
    AudioManager::Play("Click", 1);
    gameObject().SetActive(false);
    open = false;
    if (UIManager* manager = UIManager::Instance()) manager->RemoveFromStack(this);
    onClose.Raise();
}

void UIScreen::Hide() {
    if (!open) return;
    transitioning = true;
    AudioManager::Play("Close", 1);
    StartDeactivation();
    SetAnimatorOpen(false);
    ScheduleStopTransitioning();
    open = false;
}

void UIScreen::Unhide() {
    if (open) return;
    CancelPendingDeactivation();
    gameObject().SetActive(true);
    AudioManager::Play("Click", 1);
    SetAnimatorOpen(true);
    open = true;
    gameObject().SetAsLastSibling();
}

void UIScreen::ForceClose() {
    if (canBeForcedClosed && !forceOpen) Close();
}

Animator* UIScreen::GetAnimator() {
    if (!animator) animator = gameObject().GetComponent<Animator>();
    return animator;
}

void UIScreen::SetAnimatorOpen(bool value) {
    if (Animator* a = GetAnimator()) a->SetBool(kOpenParameter, value);
}

void UIScreen::ScheduleStopTransitioning() { StartRoutine(StopTransitioningLater()); }

void UIScreen::StartDeactivation() { pendingDeactivation = StartRoutine(DeactivateLater()); }

// A screen shown again before an earlier close or hide has run its course must not be switched off
// by it: the rest of the game treats an open screen as visible.
void UIScreen::CancelPendingDeactivation() {
    if (pendingDeactivation) StopRoutine(pendingDeactivation);
    pendingDeactivation = {};
}

Routine UIScreen::StopTransitioningLater() {
    co_await WaitSeconds{kTransitionSeconds};
    transitioning = false;
}

Routine UIScreen::DeactivateLater() {
    co_await WaitSeconds{kTransitionSeconds};
    transitioning = false;
    pendingDeactivation = {};
    gameObject().SetActive(false);
}

}  // namespace drift
