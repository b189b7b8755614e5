#pragma once
// Audio output: sound clips by key on one effects channel, and one music loop. A muted channel keeps
// playing silently (its volume and loop position are kept). The headless output records every play.
#include <string>
#include <vector>

namespace drift {

class IAudioOut {
public:
    virtual ~IAudioOut() = default;
    virtual void PlayOneShot(const std::string& key, float volume) = 0;
    virtual void SetMusic(const std::string& key, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetSfxVolume(float volume) = 0;
    virtual void SetSfxMuted(bool muted) = 0;
    virtual void SetMusicMuted(bool muted) = 0;
};

struct AudioPlay {
    std::string key;
    float volume;
};

class RecordingAudioOut : public IAudioOut {
public:
    void PlayOneShot(const std::string& key, float volume) override { plays.push_back({key, volume}); }
    void SetMusic(const std::string& key, float volume) override {
        music = key;
        musicVolume = volume;
    }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void SetSfxVolume(float volume) override { sfxVolume = volume; }
    void SetSfxMuted(bool muted) override { sfxMuted = muted; }
    void SetMusicMuted(bool muted) override { musicMuted = muted; }
    std::vector<std::string> Keys() const {
        std::vector<std::string> k;
        for (auto& p : plays) k.push_back(p.key);
        return k;
    }

    std::vector<AudioPlay> plays;
    std::string music;
    float musicVolume = 1, sfxVolume = 1;
    bool sfxMuted = false, musicMuted = false;
};

}  // namespace drift
