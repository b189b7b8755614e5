#pragma once
// Mixes the game's sound: one-shot clips (each at its own volume, times the sfx volume) over the
// looping music (times the music volume), soft-limited so loud moments bend instead of clipping.
// Not thread-safe: the SDL output locks around it.
#include <string>
#include <unordered_map>
#include <vector>

namespace drift {

class AudioMixer {
public:
    static constexpr size_t kMaxVoices = 24;

    void AddClip(const std::string& key, std::vector<float> samples) { clips_[key] = std::move(samples); }
    void SetMusicLoop(std::vector<float> samples) { music_ = std::move(samples); }

    // false for a key without a clip or a silent volume. With every voice busy the oldest gives way.
    bool Play(const std::string& key, float volume);
    // Starts (from its beginning) or stops the loop; volume is the music volume, as SetMusicVolume.
    void SetMusic(bool on, float volume);
    void SetMusicVolume(float v);
    void SetSfxVolume(float v);
    // A muted channel keeps playing, unheard: its clips run out and the music keeps its place.
    void SetSfxMuted(bool muted) { sfxMuted_ = muted; }
    void SetMusicMuted(bool muted) { musicMuted_ = muted; }
    int playing() const { return int(voices_.size()); }

    // Interleaved stereo float frames.
    void Mix(float* out, int frames);

private:
    struct Voice {
        const std::vector<float>* clip;
        size_t pos;
        float volume;
    };
    std::unordered_map<std::string, std::vector<float>> clips_;
    std::vector<float> music_;
    std::vector<Voice> voices_;
    size_t musicPos_ = 0;
    bool musicOn_ = false;
    float musicVolume_ = 1, sfxVolume_ = 1;
    bool sfxMuted_ = false, musicMuted_ = false;
};

}  // namespace drift
