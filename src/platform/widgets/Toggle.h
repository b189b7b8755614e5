#pragma once
// An on/off switch. SetIsOn raises onValueChanged only when the value changes; Click() flips it under
// the same refusal rules as a button. In a ToggleGroup, turning one on turns the others off, and a
// click cannot turn the last one off unless the group allows it (SetIsOn can).
#include <functional>

#include "platform/engine/Event.h"
#include "platform/widgets/Selectable.h"

namespace drift {

class ToggleGroup;

class Toggle : public Selectable {
public:
    ~Toggle() override;
    bool isOn = false;
    Event<bool> onValueChanged;

    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Subscription AddListener(std::function<void(bool)> fn) { return onValueChanged.Subscribe(std::move(fn)); }
    void RemoveAllListeners() { onValueChanged.Clear(); }
    bool Click();

    ToggleGroup* group() const { return group_; }
    // Joins a group (nullptr leaves it); a toggle that joins while on turns the group's others off.
    void SetGroup(ToggleGroup* g);

protected:
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    ToggleGroup* group_ = nullptr;
};

}  // namespace drift
