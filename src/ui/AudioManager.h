#pragma once
// Plays the game's short sounds by key. (Minimal form: the audio work replaces it.)
#include <string>

#include "platform/engine/Component.h"

namespace drift {

class AudioManager : public Component {
public:
    // The scene's audio manager, or nullptr when the scene has none.
    static AudioManager* Instance();
    // Plays key once at volume through the scene's audio manager; nothing when there is none.
    static void Play(const std::string& key, float volume);
    void PlayClip(const std::string& key, float volume);

protected:
    void Awake() override;
};

}  // namespace drift
