#include "platform/widgets/Toggle.h"

#include "platform/widgets/ToggleGroup.h"

namespace drift {

void Toggle::Set(bool on, bool notify) {
    if (isOn == on) return;
    isOn = on;
    if (on && group_) group_->NotifyOn(this);
    if (notify) onValueChanged.Raise(on);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    // The player cannot switch off the last toggle of a group that needs one on.
    if (isOn && group_ && !group_->allowSwitchOff && group_->OnlyOneOn(this)) return true;
    Set(!isOn, true);
    return true;
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (g == group_) return;
    if (group_) group_->Unregister(this);
    group_ = g;
    if (!g) return;
    g->Register(this);
    if (isOn) g->NotifyOn(this);
}

void Toggle::OnDestroy() { SetGroup(nullptr); }
// A toggle that never woke gets no OnDestroy; it must still leave its group.
Toggle::~Toggle() { SetGroup(nullptr); }

}  // namespace drift
