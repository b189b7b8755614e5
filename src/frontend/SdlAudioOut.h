#pragma once
// Sound through SDL: the synthesised clips played as one-shots and the music loop, mixed in SDL's
// audio thread. Volumes are per play, times the sfx or music volume. When no audio device can be
// opened everything still works, silently (the reason is in lastError()).
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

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

    bool open() const { return device_ != 0; }
    const std::string& lastError() const { return error_; }
    int playing() const;

    // Mixes frames of stereo float samples (what the audio thread calls).
    void Mix(float* out, int frames);

private:
    struct Voice {
        const std::vector<float>* clip;
        size_t pos;
        float volume;
    };
    static void Callback(void* self, Uint8* stream, int bytes);
    void Lock() const;
    void Unlock() const;

    SDL_AudioDeviceID device_ = 0;
    std::string error_;
    std::unordered_map<std::string, std::vector<float>> clips_;
    std::vector<float> music_;
    std::vector<Voice> voices_;
    size_t musicPos_ = 0;
    bool musicOn_ = false;
    float musicGain_ = 1, musicVolume_ = 1, sfxVolume_ = 1;
    bool initedAudio_ = false;
};

}  // namespace drift
