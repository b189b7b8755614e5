#pragma once
// Types a stage's body text into its label a few characters a frame, then calls back. Stop (or a tap
// on the text) shows the rest at once and calls back, so the stage's content never stays hidden.
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace drift {

class Text;

class EventBodyWriter : public Component {
public:
    float charactersPerSecond = 90;
    Text* label = nullptr;

    // Starts typing text (after startDelay seconds of real time; negative counts as none), replacing
    // any typing under way without calling its callback.
    void Type(std::string text, float startDelay, std::function<void()> onDone);
    void Stop();
    bool Typing() const { return typing_; }
    const std::string& FullText() const { return text_; }

    std::string TypeName() const override { return "EventBodyWriter"; }

protected:
    void Update() override;

private:
    void Show(size_t characters);
    std::string text_;
    std::function<void()> onDone_;
    bool typing_ = false;
    float delay_ = 0;
    double shown_ = 0;
};

}  // namespace drift
