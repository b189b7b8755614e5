#include "ui/NotificationDisplay.h"

#include "core/PlayerNotice.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Text.h"

namespace drift {

namespace {
constexpr float kMessageSeconds = 4.5f;
}

NotificationDisplay* NotificationDisplay::Instance() { return Scene::Active()->Instance<NotificationDisplay>(); }

void NotificationDisplay::Awake() { scene().SetInstance(this); }

void NotificationDisplay::OnEnable() {
    notices_ = scene().Statics<PlayerNoticeStatics>().OnNotice.Subscribe([this](const std::string& text) { Display(text); });
}

void NotificationDisplay::OnDisable() {
    scene().Statics<PlayerNoticeStatics>().OnNotice.Unsubscribe(notices_);
    notices_ = 0;
}

void NotificationDisplay::Display(const std::string& text) {
    lastText_ = text;
    if (displayText) displayText->SetText(text);
    timeRemaining = kMessageSeconds;
}

}  // namespace drift
