#pragma once
// Types a line into its label a character at a time (20 a second with the default duration). The
// whole line sits in the label all along, its unrevealed part in a transparent colour tag, so the
// layout never moves while it types. A tap on the blocker finishes the line at once.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace drift {

class Text;

class Typewriter : public Component {
public:
    static constexpr const char* kHiddenOpen = "<color=#00000000>";
    static constexpr const char* kHiddenClose = "</color>";
    static constexpr float kStartDelay = 1.05f;
    static constexpr float kStepSeconds = 0.05f;

    std::string textToShow;
    Text* text = nullptr;  // taken from its own object at creation when not set
    float characterDuration = 0.1f;
    GameObject* continueButton = nullptr;
    GameObject* uiBlocker = nullptr;  // shown while a line types; tapping it finishes the line
    // The typing sound: true when typing starts, false when it stops. May be empty.
    std::function<void(bool playing)> typewriterSound;
    // The player tapped the continue button.
    Event<> onContinue;

    void PlayTypeWriter(const std::string& displayText, std::function<void()> onBegin, std::function<void()> onEnd,
                        bool showContinueButton, float additionalDelay);
    void PlayTypeWriter(const std::string& displayText);
    // Shows the whole line at once: no end callback, no continue button.
    void Stop();
    // The player's tap while a line types: the line is finished as if typed out (end callback,
    // continue button). Nothing when no line is typing. Returns whether it finished one.
    bool Skip();
    // The continue button's press: hides it and raises onContinue; nothing while it is hidden.
    bool Continue();

    bool typing() const { return typing_; }
    // Characters revealed of textToShow.
    size_t revealed() const { return revealed_; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Routine Reveal(std::string line, std::function<void()> onBegin, std::function<void()> onEnd,
                   bool showContinueButton, float additionalDelay);
    Routine RevealPlain(std::string line);
    void ShowUpTo(size_t i);
    void Finish();
    void SetSound(bool playing);
    void SetBlocker(bool shown);

    bool typing_ = false;
    bool soundOn_ = false;
    bool pendingContinue_ = false;
    size_t revealed_ = 0;
    std::function<void()> onEnd_;
    RoutineHandle routine_{};
    bool hasRoutine_ = false;
};

}  // namespace drift
