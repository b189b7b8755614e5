#pragma once
// The tutorial character: slides in on its first line after being hidden, types each line through
// its typewriter and leaves one second after HideCharacter (unless a new line arrives first).
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "tutorial/TutorialCharacterStage.h"

namespace drift {

class Animator;
class Text;
class Typewriter;

class TutorialCharacter : public Component {
public:
    static constexpr const char* kMoveIn = "MoveIn";
    static constexpr float kLeaveSeconds = 1.0f;
    // The slide in from the left and out again (reference pixels, seconds).
    static constexpr float kSlideDistance = -1100;
    static constexpr float kSlideSeconds = 0.35f;

    static TutorialCharacter* Instance();

    Text* displayText = nullptr;
    Animator* characterAnim = nullptr;
    bool characterHidden = true;
    std::vector<TutorialCharacterStage> characterStages;
    Typewriter* typewriter = nullptr;
    GameObject* panel = nullptr;  // the dialogue box
    // Plays a sound key (the scene wires the audio manager); may be empty.
    std::function<void(const std::string& key)> playSound;
    float slide = 0;  // 0 out of sight .. 1 in place

    bool IsCharacterActive() const;
    void ShowTutorialCharacterStage(const std::string& stageID);
    void HideCharacter();
    void PlayClip(const std::string& clipID);
    void MoveToTopOfScreen();
    void MoveToBottomOfScreen();

    // Adds a line (or replaces the one of that ID) after creation: content read late, the console.
    void AddStage(const TutorialCharacterStage& stage);
    const TutorialCharacterStage* FindStage(const std::string& id) const;

protected:
    void Awake() override;
    void Update() override;

private:
    // The camera's viewport and the scale of the canvas the character sits in.
    struct ScreenFrame {
        Vec2 screen;
        float scale;
    };
    ScreenFrame Frame() const;
    Routine LeaveLater();
    std::unordered_map<std::string, size_t> allStages_;
};

}  // namespace drift
