#pragma once
// The in-game message line: a short text shown over the field for a few seconds. It also shows the
// player notices raised below the interface (PlayerNotice: the save frame's).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace drift {

class Text;

class NotificationDisplay : public Component {
public:
    // The scene's message line, or nullptr when the scene has none.
    static NotificationDisplay* Instance();

    // Scene data.
    Text* displayText = nullptr;
    // Seconds the current message stays.
    float timeRemaining = 0;

    // Shows text, replacing any message on show. (Fading and sound come with the notifications screen.)
    void Display(const std::string& text);
    const std::string& lastText() const { return lastText_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string lastText_;
    Subscription notices_ = 0;
};

}  // namespace drift
