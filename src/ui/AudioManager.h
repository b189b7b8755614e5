#pragma once
// Plays the game's short sounds by key. One per scene; features call the static Play and never hold
// a reference. Mute settings, the per-key repeat guard and music fades are not here yet.
#include <string>

#include "platform/engine/Component.h"

namespace drift {

class AudioManager : public Component {
public:
    // The scene's audio manager, or nullptr when the scene has none.
    static AudioManager* Instance();

    // Plays `key` once at `volume` through the scene's audio manager; nothing when there is none.
    static void Play(const std::string& key, float volume);
    void PlayClip(const std::string& key, float volume);

    std::string TypeName() const override { return "AudioManager"; }

protected:
    void Awake() override;
};

}  // namespace drift
