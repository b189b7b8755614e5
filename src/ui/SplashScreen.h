#pragma once
// The start-up splash: a picture with a random tip, shown for 4 s when the game starts, then faded
// out over 0.75 s of real time. A backquote in a tip is a line break. The tip is drawn from a copy of
// the scene's random source, so showing it changes no other draw of a seeded game. ForceClose (a
// tutorial game's start) takes it away at once.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace drift {

class GameObject;
class Graphic;
class Text;

class SplashScreen : public Component {
public:
    static SplashScreen* Instance();

    static constexpr float kShowSeconds = 4;
    static constexpr float kFadeSeconds = 0.75f;

    void ForceClose();
    bool Showing() const;
    const std::string& Message() const { return message; }
    // The tip as shown: each backquote a line break.
    static std::string Lines(const std::string& tip);

    std::string TypeName() const override { return "SplashScreen"; }

    // Scene data.
    GameObject* rootObject = nullptr;
    std::vector<Graphic*> splashGraphics;
    Text* messageText = nullptr;
    std::vector<std::string> messages;

protected:
    void Awake() override;
    void Start() override;

private:
    Routine HideLater();

    std::string message;
    std::vector<float> startAlphas;
    RoutineHandle hiding;
};

}  // namespace drift
