#include "ui/NotificationDisplay.h"

#include "platform/engine/Scene.h"
#include "platform/widgets/Text.h"

namespace drift {

namespace {
constexpr float kMessageSeconds = 4.5f;
}

NotificationDisplay* NotificationDisplay::Instance() { return Scene::Active()->Instance<NotificationDisplay>(); }

void NotificationDisplay::Awake() { scene().SetInstance(this); }

void NotificationDisplay::Display(const std::string& text) {
    lastText_ = text;
    if (displayText) displayText->SetText(text);
    timeRemaining = kMessageSeconds;
}

}  // namespace drift
