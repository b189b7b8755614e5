#include "frontend/SdlAudioOut.h"

#include <algorithm>
#include <cmath>

#include "frontend/ClipSynth.h"

namespace drift {

namespace {
constexpr size_t kMaxVoices = 24;
}

SdlAudioOut::SdlAudioOut() {
    for (const std::string& k : ClipSynth::Keys()) clips_[k] = ClipSynth::Clip(k);
    music_ = ClipSynth::MusicLoop();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    initedAudio_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = ClipSynth::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioOut::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        error_ = SDL_GetError();
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOut::~SdlAudioOut() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (initedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOut::Lock() const {
    if (device_) SDL_LockAudioDevice(device_);
}
void SdlAudioOut::Unlock() const {
    if (device_) SDL_UnlockAudioDevice(device_);
}

void SdlAudioOut::PlayOneShot(const std::string& key, float volume) {
    auto it = clips_.find(key);
    if (it == clips_.end() || !(volume > 0)) return;
    Lock();
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());  // the oldest gives way
    voices_.push_back({&it->second, 0, std::min(volume, 1.0f)});
    Unlock();
}

void SdlAudioOut::SetMusic(const std::string& key, float volume) {
    Lock();
    bool on = !key.empty();
    if (on && !musicOn_) musicPos_ = 0;
    musicOn_ = on;
    musicGain_ = std::clamp(volume, 0.0f, 1.0f);
    Unlock();
}

void SdlAudioOut::SetMusicVolume(float volume) {
    Lock();
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Unlock();
}

void SdlAudioOut::SetSfxVolume(float volume) {
    Lock();
    sfxVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Unlock();
}

int SdlAudioOut::playing() const {
    Lock();
    int n = int(voices_.size());
    Unlock();
    return n;
}

void SdlAudioOut::Callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudioOut*>(self)->Mix(reinterpret_cast<float*>(stream), bytes / int(sizeof(float) * 2));
}

void SdlAudioOut::Mix(float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        float s = 0;
        if (musicOn_ && !music_.empty()) {
            s += music_[musicPos_] * musicGain_ * musicVolume_;
            musicPos_ = (musicPos_ + 1) % music_.size();
        }
        for (Voice& v : voices_)
            if (v.pos < v.clip->size()) s += (*v.clip)[v.pos++] * v.volume * sfxVolume_;
        // Soft limit: loud moments bend instead of clipping.
        s = std::tanh(s);
        out[2 * i] = s;
        out[2 * i + 1] = s;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.pos >= v.clip->size(); });
}

}  // namespace drift
