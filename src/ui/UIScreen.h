#pragma once
// Base of every screen and popup. A screen is shown and taken away only through these operations,
// which keep the scene's screen stack (UIManager) in step: opening one hides the screen below it,
// closing the top one brings the one below back. Show and hide animations take kTransitionSeconds
// of game time, during which Close is refused (CloseInstant is not).
#include <string>

#include "core/IScreen.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace drift {

class Animator;

class UIScreen : public Component, public IScreen {
public:
    // Features call these. Each is a silent no-op where it does not apply (opening a showing screen,
    // closing a closed, forced-open or animating one). Subclasses that override Open end in, or
    // start with, UIScreen::Open.
    void Open() override;
    void Close() override;
    virtual void CloseInstant();
    bool IsOpen() const override { return open; }
    bool IsTransitioning() const { return transitioning; }

    // For the stack only: hide under a newly opened screen, show again when back on top.
    void Hide();
    void Unhide();

    // For scene callbacks (buttons, tutorial stages).
    void ForceClose();
    void SetForcedOpen(bool force) { forceOpen = force; }

    std::string TypeName() const override { return "UIScreen"; }

    // Scene data.
    bool canBeForcedClosed = true;  // the back key and ForceClose may close it
    bool forceOpen = false;         // nothing closes it while set; the stack may still hide it
    Event<> onOpen;                 // raised at the very end of Open
    Event<> onClose;                // raised at the very end of Close and CloseInstant

    static constexpr float kTransitionSeconds = 0.5f;
    static constexpr const char* kOpenParameter = "Open";

protected:
    // The animator on the screen's own object, looked up at first use (nullptr when it has none).
    Animator* GetAnimator();

private:
    void SetAnimatorOpen(bool value);
    void ScheduleStopTransitioning();
    void StartDeactivation();
    void CancelPendingDeactivation();
    Routine StopTransitioningLater();
    Routine DeactivateLater();

    bool open = false;
    bool transitioning = false;
    Animator* animator = nullptr;
    RoutineHandle pendingDeactivation;
};

}  // namespace drift
