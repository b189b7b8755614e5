#pragma once
// A pressable button. Click() is a press as a player makes it: refused (false, nothing runs) unless
// IsInteractable(); otherwise the listeners run in the order they were added.
#include <functional>

#include "platform/engine/Event.h"
#include "platform/widgets/Selectable.h"

namespace drift {

class Button : public Selectable {
public:
    Event<> onClick;

    Subscription AddListener(std::function<void()> fn) { return onClick.Subscribe(std::move(fn)); }
    void RemoveListener(Subscription id) { onClick.Unsubscribe(id); }
    void RemoveAllListeners() { onClick.Clear(); }
    bool Click();
};

}  // namespace drift
