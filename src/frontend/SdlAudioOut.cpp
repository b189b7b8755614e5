/*
 * Feeds SDL's audio callback from one mixer that holds the clips and the music loop. The public
 * methods that reach the mixer do so under the device lock, which SDL also holds while the
 * callback mixes. Without an open device the lock calls do nothing and the mixer still accepts
 * changes, but nothing asks it for sound.
 */
#include "frontend/SdlAudioOut.h"

#include "frontend/ClipSynth.h"

namespace drift {

SdlAudioOut::SdlAudioOut() {
    // The mixer is filled before the device opens, while no audio thread can be reading it, so no
    // lock is needed.
    for (const std::string& k : ClipSynth::Keys()) mixer_.AddClip(k, ClipSynth::Clip(k));
    mixer_.SetMusicLoop(ClipSynth::MusicLoop());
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
    // The final 0 allows no change of format: SDL converts for the hardware, and Callback can
    // count on stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        error_ = SDL_GetError();
        return;
    }
    // SDL opens devices paused, so the callback starts only here.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOut::~SdlAudioOut() {
    // Closing the device stops the callback before mixer_, which it uses, is destroyed.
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
    Lock();
    mixer_.Play(key, volume);
    Unlock();
}

void SdlAudioOut::SetMusic(const std::string& key, float volume) {
    Lock();
    mixer_.SetMusic(!key.empty(), volume);
    Unlock();
}

void SdlAudioOut::SetMusicVolume(float volume) {
    Lock();
    mixer_.SetMusicVolume(volume);
    Unlock();
}

void SdlAudioOut::SetSfxVolume(float volume) {
    Lock();
    mixer_.SetSfxVolume(volume);
    Unlock();
}

void SdlAudioOut::SetSfxMuted(bool muted) {
    Lock();
    mixer_.SetSfxMuted(muted);
    Unlock();
}

void SdlAudioOut::SetMusicMuted(bool muted) {
    Lock();
    mixer_.SetMusicMuted(muted);
    Unlock();
}

int SdlAudioOut::playing() const {
    Lock();
    int n = mixer_.playing();
    Unlock();
    return n;
}

// SDL holds the device's lock while it calls back.
void SdlAudioOut::Callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudioOut*>(self)->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / int(sizeof(float) * 2));
}

}  // namespace drift
