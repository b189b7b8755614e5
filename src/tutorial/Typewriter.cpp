/*
 * Reveals a line in a label step by step from a routine, in a full form with start delay, sound,
 * blocker and callbacks, and a plain form with none of these. Both share one routine slot, so
 * starting either stops the line before it. A full line ends in Finish, whether typed out or
 * skipped, while Stop shows the text and drops the end callback.
 */
#include "tutorial/Typewriter.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Text.h"

namespace drift {

void Typewriter::Awake() {
    if (!text) text = gameObject().GetComponent<Text>();
    // Narrow screens get the smaller type.
    const Camera* camera = Camera::Instance();
    const Vec2 screen = camera ? camera->viewport : Vec2{1080, 1920};
    // 1080 by 2400 gives 0.45 and size 32; 1080 by 1920 gives 0.5625 and size 40.
    if (text) text->fontSize = screen.y > 0 && screen.x / screen.y < 0.5f ? 32.0f : 40.0f;
}

void Typewriter::OnDisable() {
    // Deactivation stops the routines; the line must not stay half typed for the next show.
    if (typing_) Stop();
}

// With "HELLO" and i = 2 the label holds "HE", then "LLO" inside the transparent tag. Values past
// the end are clamped.
void Typewriter::ShowUpTo(size_t i) {
    revealed_ = std::min(i, textToShow.size());
    if (!text) return;
    text->SetText(textToShow.substr(0, revealed_) + kHiddenOpen + textToShow.substr(revealed_) + kHiddenClose);
}

void Typewriter::SetSound(bool playing) {
    if (soundOn_ == playing) return;
    soundOn_ = playing;
    if (typewriterSound) typewriterSound(playing);
}

void Typewriter::SetBlocker(bool shown) {
    if (uiBlocker) uiBlocker->SetActive(shown);
}

void Typewriter::PlayTypeWriter(const std::string& displayText, std::function<void()> onBegin,
                                std::function<void()> onEnd, bool showContinueButton, float additionalDelay) {
    // A new line replaces one still typing: two reveals writing one label would garble it.
    if (hasRoutine_) StopRoutine(routine_);
    if (continueButton) continueButton->SetActive(false);
    pendingContinue_ = false;
    textToShow = displayText;
    typing_ = true;
    // This overwrites the callback of a replaced line, which therefore never runs.
    onEnd_ = std::move(onEnd);
    SetBlocker(true);
    routine_ = StartRoutine(Reveal(displayText, std::move(onBegin), onEnd_, showContinueButton, additionalDelay));
    hasRoutine_ = true;
}

Routine Typewriter::Reveal(std::string line, std::function<void()> onBegin, std::function<void()> onEnd,
                           bool showContinueButton, float additionalDelay) {
    ShowUpTo(0);
    if (onBegin) onBegin();
    // Set before the delay, so a skip during the wait still brings up the continue button.
    pendingContinue_ = showContinueButton;
    const float delay = additionalDelay + kStartDelay;
    if (delay > 0) co_await WaitSeconds{delay};
    SetSound(true);
    // The default duration gives ceil(0.05 / 0.1) = 1, so a slow frame moves on by two characters,
    // this one plus the loop's own.
    const size_t step = size_t(std::ceil(kStepSeconds / characterDuration));
    for (size_t i = 0; i < line.size(); ++i) {
        // A slow frame reveals more at once, so a long line does not fall behind.
        if (time().deltaTime > characterDuration) i = std::min(i + step, line.size() - 1);
        ShowUpTo(i);
        co_await WaitSeconds{kStepSeconds};
    }
    Finish();
}

void Typewriter::Finish() {
    typing_ = false;
    // Cleared before the end callback runs, so a line started there does not stop the routine that
    // is still calling it.
    hasRoutine_ = false;
    SetSound(false);
    SetBlocker(false);
    revealed_ = textToShow.size();
    if (text) text->SetText(textToShow);
    if (pendingContinue_ && continueButton) continueButton->SetActive(true);
    pendingContinue_ = false;
    // Last, so an end callback may start the next line.
    std::function<void()> end = std::move(onEnd_);
    // A moved-from function has an unspecified value, so it is emptied here, before the callback
    // can store a new one.
    onEnd_ = nullptr;
    if (end) end();
}

void Typewriter::PlayTypeWriter(const std::string& displayText) {
    if (hasRoutine_) StopRoutine(routine_);
    textToShow = displayText;
    typing_ = true;
    onEnd_ = nullptr;
    pendingContinue_ = false;
    routine_ = StartRoutine(RevealPlain(displayText));
    hasRoutine_ = true;
}

Routine Typewriter::RevealPlain(std::string line) {
    for (size_t i = 0; i < line.size(); ++i) {
        ShowUpTo(i);
        co_await WaitSeconds{characterDuration};
    }
    typing_ = false;
    hasRoutine_ = false;
    revealed_ = textToShow.size();
    if (text) text->SetText(textToShow);
}

void Typewriter::Stop() {
    if (hasRoutine_) StopRoutine(routine_);
    hasRoutine_ = false;
    typing_ = false;
    onEnd_ = nullptr;
    pendingContinue_ = false;
    SetBlocker(false);
    revealed_ = textToShow.size();
    if (text) text->SetText(textToShow);
    SetSound(false);
}

// Also works during the start delay, as typing_ is already set. A plain line has no callback or
// button to trigger.
bool Typewriter::Skip() {
    if (!typing_) return false;
    if (hasRoutine_) StopRoutine(routine_);
    Finish();
    return true;
}

bool Typewriter::Continue() {
    if (!continueButton || !continueButton->activeSelf()) return false;
    // Hidden before the event, so a handler that shows the button again is not undone.
    continueButton->SetActive(false);
    onContinue.Raise();
    return true;
}

}  // namespace drift
