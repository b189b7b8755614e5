/*
 * Keeps the on-state of a set of toggles exclusive by writing isOn directly and raising each
 * toggle's event itself. Toggles enter and leave through Register and Unregister, which Toggle
 * calls as a friend. The list holds plain pointers that the group does not own.
 */
#include "platform/widgets/ToggleGroup.h"

#include <algorithm>

#include "platform/widgets/Toggle.h"

namespace drift {

void ToggleGroup::Register(Toggle* t) {
    // A second registration is ignored, so a toggle gets one event per change.
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) { std::erase(toggles_, t); }

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn) return t;
    return nullptr;
}

void ToggleGroup::NotifyOn(Toggle* on) {
    std::vector<Toggle*> others = toggles_;  // a handler may change membership
    for (Toggle* t : others)
        if (t != on && t->isOn) {
            // Cleared before the event, so a handler that asks the group already sees this toggle
            // off.
            t->isOn = false;
            t->onValueChanged.Raise(false);
        }
}

bool ToggleGroup::OnlyOneOn(const Toggle* t) const {
    for (Toggle* o : toggles_)
        if (o != t && o->isOn) return false;
    return t->isOn;
}

void ToggleGroup::SetAllTogglesOff() {
    std::vector<Toggle*> all = toggles_;
    for (Toggle* t : all)
        if (t->isOn) {
            t->isOn = false;
            t->onValueChanged.Raise(false);
        }
}

void ToggleGroup::OnDestroy() {
    // Leaving the group edits toggles_, so the loop needs a copy.
    std::vector<Toggle*> all = toggles_;
    for (Toggle* t : all) t->SetGroup(nullptr);
}

ToggleGroup::~ToggleGroup() { OnDestroy(); }

}  // namespace drift
