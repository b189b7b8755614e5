#pragma once
// The in-game message line: a short text shown over the field for a few seconds. From its creation it
// also shows what the features below the shell ask for through MessageLine.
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

private:
    std::string lastText_;
    ScopedSubscription<const std::string&> requests_;
};

}  // namespace drift
