#pragma once
// Sound through SDL: the synthesised clips played as one-shots and the music loop, mixed in SDL's
// audio thread. Volumes are per play, times the sfx or music volume. When no audio device can be
// opened everything still works, silently (the reason is in lastError()).
#include <SDL.h>

#include <string>

#include "frontend/AudioMixer.h"
#include "platform/services/Audio.h"

namespace drift {

class SdlAudioOut : public IAudioOut {
public:
    SdlAudioOut();
    ~SdlAudioOut() override;
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;

    void PlayOneShot(const std::string& key, float volume) override;
    // Any non-empty key plays the game's music loop; an empty key stops it.
    void SetMusic(const std::string& key, float volume) override;
    void SetMusicVolume(float volume) override;
    void SetSfxVolume(float volume) override;
    void SetSfxMuted(bool muted) override;
    void SetMusicMuted(bool muted) override;

    bool open() const { return device_ != 0; }
    const std::string& lastError() const { return error_; }
    int playing() const;

private:
    static void Callback(void* self, Uint8* stream, int bytes);
    void Lock() const;
    void Unlock() const;

    SDL_AudioDeviceID device_ = 0;
    std::string error_;
    AudioMixer mixer_;
    bool initedAudio_ = false;
};

}  // namespace drift
