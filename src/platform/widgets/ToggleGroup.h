#pragma once
// Keeps at most one of its toggles on. Toggles join through Toggle::SetGroup.
#include <vector>

#include "platform/engine/Component.h"

namespace drift {

class Toggle;

class ToggleGroup : public Component {
public:
    ~ToggleGroup() override;
    bool allowSwitchOff = false;

    const std::vector<Toggle*>& toggles() const { return toggles_; }
    Toggle* FirstActiveToggle() const;
    bool AnyTogglesOn() const { return FirstActiveToggle() != nullptr; }
    // Turns every toggle off (raising their events), even when switching off is not allowed.
    void SetAllTogglesOff();

protected:
    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyOn(Toggle* t);         // turns the others off
    bool OnlyOneOn(const Toggle* t) const;  // t is on and no other toggle of the group is
    std::vector<Toggle*> toggles_;
};

}  // namespace drift
