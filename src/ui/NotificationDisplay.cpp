/*
 * Shows one message at a time on a label. Requests from MessageLine and player notices both end in
 * Display, which sets the text, fades it in and starts the countdown that Update runs down before
 * fading out.
 */
#include "ui/NotificationDisplay.h"

#include "core/MessageLine.h"
#include "core/PlayerNotice.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Fader.h"
#include "platform/widgets/Text.h"
#include "ui/AudioManager.h"

namespace drift {

NotificationDisplay* NotificationDisplay::Instance() { return Scene::Active()->Instance<NotificationDisplay>(); }

void NotificationDisplay::Awake() {
    scene().SetInstance(this);
    // Bound in Awake and not released in OnDisable, unlike the notices, so requests still reach
    // Display while the component is disabled.
    requests_.Bind(MessageLine::Of(scene()).OnDisplay, [this](const std::string& text) { Display(text); });
}

// The save frame's notices are heard only while the line is on (it is always on in the game).
void NotificationDisplay::OnEnable() {
    notices_.Bind(scene().Statics<PlayerNoticeStatics>().OnNotice, [this](std::string text) { Display(text); });
}

void NotificationDisplay::OnDisable() { notices_.Reset(); }

// Finds or adds the label's fader on first use and caches it; null while there is no displayText,
// so callers check.
Fader* NotificationDisplay::LabelFader() {
    if (fader_ || !displayText) return fader_;
    GameObject& label = displayText->gameObject();
    fader_ = label.GetComponent<Fader>();
    if (!fader_) fader_ = label.AddComponent<Fader>();
    fader_->graphic = displayText;
    return fader_;
}

void NotificationDisplay::Start() {
    // Hidden until the first message (unless one came before the first frame).
    if (timeRemaining > 0) return;
    if (Fader* f = LabelFader()) f->SetAlpha(0);
}

void NotificationDisplay::Display(const std::string& text) {
    AudioManager::Play("Radar", kSoundVolume);
    lastText_ = text;
    if (displayText) displayText->SetText(text);
    if (Fader* f = LabelFader()) f->FadeTo(1, kFadeInSeconds, true);
    timeRemaining = kMessageSeconds;
}

void NotificationDisplay::Update() {
    // At rest the time is 0 or less, so the fade-out below starts once, in the frame the countdown
    // crosses zero.
    if (timeRemaining <= 0) return;
    timeRemaining -= time().deltaTime;
    if (timeRemaining > 0) return;
    if (Fader* f = LabelFader()) f->FadeTo(0, kFadeOutSeconds, true);
}

}  // namespace drift
