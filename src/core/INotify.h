#pragma once
// A feature that adds its own reminders to the ones scheduled when the game goes to the background.
#include <vector>

#include "core/Notification.h"

namespace drift {

class INotify {
public:
    virtual ~INotify() = default;
    virtual void CompileNotifications(std::vector<Notification>& notifications) = 0;
};

}  // namespace drift
