#include "ui/NotificationDisplay.h"

#include "core/MessageLine.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Text.h"

namespace drift {

namespace {
constexpr float kMessageSeconds = 4.5f;
}

NotificationDisplay* NotificationDisplay::Instance() { return Scene::Active()->Instance<NotificationDisplay>(); }

void NotificationDisplay::Awake() {
    scene().SetInstance(this);
    requests_.Bind(MessageLine::Of(scene()).OnDisplay, [this](const std::string& text) { Display(text); });
}

void NotificationDisplay::Display(const std::string& text) {
    lastText_ = text;
    if (displayText) displayText->SetText(text);
    timeRemaining = kMessageSeconds;
}

}  // namespace drift
