/*
 * Reveals a text in a label over real time. Type stores the text and the callback, Update turns
 * unscaled frame time into a growing byte count, and both the natural end and an early finish go
 * through Stop, which shows the whole text and runs the callback.
 */
#include "expeditions/EventBodyWriter.h"

#include "platform/engine/Time.h"
#include "platform/widgets/Text.h"

namespace drift {

void EventBodyWriter::Type(std::string text, float startDelay, std::function<void()> onDone) {
    text_ = std::move(text);
    onDone_ = std::move(onDone);
    delay_ = startDelay > 0 ? startDelay : 0;
    shown_ = 0;
    typing_ = true;
    Show(0);
    if (text_.empty()) Stop();
}

void EventBodyWriter::Stop() {
    if (!typing_) return;
    // Cleared before the callback runs, so a Stop made from inside it returns at once.
    typing_ = false;
    Show(text_.size());
    // The callback may start a new typing; take it out first.
    std::function<void()> done = std::move(onDone_);
    onDone_ = nullptr;
    if (done) done();
}

void EventBodyWriter::Update() {
    if (!typing_) return;
    float dt = time().unscaledDeltaTime;
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return;
        // Time left over from the delay goes to typing: a delay of 0.02 and a frame of 0.05 leave
        // 0.03 seconds.
        dt = -delay_;
        delay_ = 0;
    }
    shown_ += double(dt) * charactersPerSecond;
    if (shown_ >= double(text_.size())) {
        Stop();
        return;
    }
    Show(size_t(shown_));
}

void EventBodyWriter::Show(size_t characters) {
    if (!label) return;
    // Never cut a character of several bytes in half.
    while (characters < text_.size() && (static_cast<unsigned char>(text_[characters]) & 0xC0) == 0x80) ++characters;
    label->text = text_.substr(0, characters);
}

}  // namespace drift
