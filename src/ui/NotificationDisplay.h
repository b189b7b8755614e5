#pragma once
// The in-game message line: a short text that fades in over the field with the "Radar" sound, stays
// 4.5 s and fades out. A new message replaces the one on show and restarts its time. Fades run in
// real time; the stay counts game time. From its creation it also shows what the features below the
// shell ask for through MessageLine, and the save frame's player notices (PlayerNotice).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace drift {

class Fader;
class Text;

class NotificationDisplay : public Component {
public:
    // The scene's message line, or nullptr when the scene has none.
    static NotificationDisplay* Instance();

    static constexpr float kMessageSeconds = 4.5f;
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 1;
    static constexpr float kSoundVolume = 0.75f;

    // Scene data.
    Text* displayText = nullptr;
    // Seconds the current message stays.
    float timeRemaining = 0;

    void Display(const std::string& text);
    const std::string& lastText() const { return lastText_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    Fader* LabelFader();
    std::string lastText_;
    ScopedSubscription<const std::string&> requests_;
    Fader* fader_ = nullptr;
    ScopedSubscription<std::string> notices_;
};

}  // namespace drift
