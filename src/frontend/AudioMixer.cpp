/*
 * Play and SetMusic only change state; Mix then sums the music and the voices sample by sample,
 * advances their positions and writes the same value to both channels.
 */
#include "frontend/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace drift {

bool AudioMixer::Play(const std::string& key, float volume) {
    auto it = clips_.find(key);
    // Written as a negated comparison so that a NaN volume is refused too.
    if (it == clips_.end() || !(volume > 0)) return false;
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    // The voice points at the clip inside the map; adding other keys does not move it.
    voices_.push_back({&it->second, 0, std::min(volume, 1.0f)});
    return true;
}

void AudioMixer::SetMusic(bool on, float volume) {
    // Restarts only when going from off to on; a repeated "on" keeps the place.
    if (on && !musicOn_) musicPos_ = 0;
    musicOn_ = on;
    SetMusicVolume(volume);  // one volume: the same setting told twice must not multiply
}

void AudioMixer::SetMusicVolume(float v) { musicVolume_ = std::clamp(v, 0.0f, 1.0f); }
void AudioMixer::SetSfxVolume(float v) { sfxVolume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioMixer::Mix(float* out, int frames) {
    const float music = musicMuted_ ? 0.0f : musicVolume_;
    const float sfx = sfxMuted_ ? 0.0f : sfxVolume_;
    for (int i = 0; i < frames; ++i) {
        float s = 0;
        if (musicOn_ && !music_.empty()) {
            s += music_[musicPos_] * music;
            musicPos_ = (musicPos_ + 1) % music_.size();
        }
        for (Voice& v : voices_)
            if (v.pos < v.clip->size()) s += (*v.clip)[v.pos++] * v.volume * sfx;
        // tanh keeps the sum within -1 to 1: 0.2 stays about 0.197, while 2.0 becomes about 0.964.
        s = std::tanh(s);
        out[2 * i] = s;
        out[2 * i + 1] = s;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.pos >= v.clip->size(); });
}

}  // namespace drift
