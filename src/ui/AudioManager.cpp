/*
 * Turns sound keys into one-shot clips and keeps the audio output in step with the mute flags and
 * music volume held here. Requests from the static Play and the Sounds event both end in PlayClip,
 * which finds the key in a dictionary of pointers into keySoundPairs. The channel setters store
 * their value even without an output. Dips and fades are routines that share one handle, so a new
 * one replaces the one running.
 */
#include "ui/AudioManager.h"

#include <algorithm>

#include "core/Sounds.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "ui/SoundCatalogue.h"

namespace drift {

namespace {
constexpr float kDipDownRate = 4;  // 0.25 s down
constexpr float kDipUpRate = 1;    // 1 s back up
constexpr float kFadeOutRate = 1;  // 1 s down
}  // namespace

AudioManager* AudioManager::Instance() {
    Scene* scene = Scene::Active();
    return scene ? scene->Instance<AudioManager>() : nullptr;
}

void AudioManager::Awake() {
    scene().SetInstance<AudioManager>(this);
    // Push the channels' starting state before the saved settings override it.
    SetEffectsChannelMuted(false);
    SetMusicChannelMuted(false);
    SetMusicVolume(musicVolume);
    if (IPrefs* prefs = services().prefs.get()) {
        if (prefs->HasKey(kMutedPref)) SetMuted(prefs->GetInt(kMutedPref) > 0);
        if (prefs->HasKey(kMusicMutedPref)) SetMusicMuted(prefs->GetInt(kMusicMutedPref) > 0);
    }
    BuildDictionary();
    requests_.Bind(Sounds::Of(scene()).OnPlay, [this](const std::string& key, float volume) { PlayClip(key, volume); });
}

void AudioManager::OnEnable() {
    // Restarted on every enable: routines end with their object, and a guard that never clears again
    // would silence every key for good.
    playedThisPeriod.clear();
    StartRoutine(ClearPeriods());
}

void AudioManager::Start() {
    if (IAudioOut* out = services().audio.get(); out && !musicClip.empty()) out->SetMusic(musicClip, musicVolume);
}

// The clip reaches the output only in Start, so a catalogue must be in place by then for its music
// to play.
void AudioManager::UseCatalogue(const SoundCatalogue& catalogue) {
    keySoundPairs = catalogue.sounds;
    musicClip = catalogue.music;
    SetMusicVolume(catalogue.musicVolume);
    BuildDictionary();
}

void AudioManager::BuildDictionary() {
    clipDictionary.clear();
    // Stores addresses, not copies: changing keySoundPairs without rebuilding would leave the
    // dictionary pointing at records that are gone.
    for (const KeySoundPair& pair : keySoundPairs) clipDictionary.try_emplace(pair.key, &pair);
}

// The clock runs on its own, not from the moment a key sounded: with a 0.5 s period, a key played
// 0.4 s after a clear can sound again 0.1 s later. A negative period counts as zero.
Routine AudioManager::ClearPeriods() {
    for (;;) {
        co_await WaitSeconds{std::max(clearPeriod, 0.0f)};
        playedThisPeriod.clear();
    }
}

// ---- Playing ------------------------------------------------------------------------------------

void AudioManager::Play(const std::string& key, float volume) {
    if (AudioManager* manager = Instance()) manager->PlayClip(key, volume);
}

// The key is recorded only once the output was asked to play it, so an unknown key or a record
// without clips does not use up its turn.
void AudioManager::PlayClip(const std::string& key, float volume) {
    if (std::find(playedThisPeriod.begin(), playedThisPeriod.end(), key) != playedThisPeriod.end()) return;
    IAudioOut* out = services().audio.get();
    if (!out) return;
    auto it = clipDictionary.find(key);
    if (it == clipDictionary.end()) return;
    const KeySoundPair& pair = *it->second;
    // A record built without clips has nothing to play.
    if (pair.ClipCount() == 0) return;
    int index = pair.ClipCount() < 2 ? 0 : random().Range(0, pair.ClipCount());
    out->PlayOneShot(pair.clips[size_t(index)], volume);
    playedThisPeriod.push_back(key);
}

// ---- Settings and temporary muting ------------------------------------------------------------

void AudioManager::SetMuted(bool value) {
    muted = value;
    SetEffectsChannelMuted(value);
    StorePref(kMutedPref, value);
}

void AudioManager::SetMusicMuted(bool value) {
    musicMuted = value;
    SetMusicChannelMuted(value);
    StorePref(kMusicMutedPref, value);
}

void AudioManager::StorePref(const char* key, bool value) {
    IPrefs* prefs = services().prefs.get();
    if (!prefs) return;
    prefs->SetInt(key, value ? 1 : 0);
    prefs->Save();
}

// Works on the channels directly, so neither the settings nor the preferences change. The state
// put back is the one saved by the mute call, so true must come before false.
void AudioManager::TempMute(bool mute) {
    if (mute) {
        wasMute = muted;
        wasMusicMute = musicMuted;
        SetEffectsChannelMuted(true);
        SetMusicChannelMuted(true);
        return;
    }
    SetEffectsChannelMuted(wasMute);
    SetMusicChannelMuted(wasMusicMute);
}

// Saves the channel's actual state rather than the player's setting, so a channel already silenced
// by TempMute stays silent after ReEnableSFX. The two calls must alternate, since a second save
// would record the mute made here.
void AudioManager::IsolateSFX() {
    wasMuted = sfxSourceMuted;
    SetEffectsChannelMuted(true);
}

void AudioManager::ReEnableSFX() { SetEffectsChannelMuted(wasMuted); }

void AudioManager::SetEffectsChannelMuted(bool value) {
    sfxSourceMuted = value;
    if (IAudioOut* out = services().audio.get()) out->SetSfxMuted(value);
}

void AudioManager::SetMusicChannelMuted(bool value) {
    musicSourceMuted = value;
    if (IAudioOut* out = services().audio.get()) out->SetMusicMuted(value);
}

void AudioManager::SetMusicVolume(float value) {
    musicVolume = value;
    if (IAudioOut* out = services().audio.get()) out->SetMusicVolume(value);
}

// ---- Music fades ------------------------------------------------------------------------------

void AudioManager::Fade(float duration) {
    if (AudioManager* manager = Instance()) manager->BriefFade(duration);
}

void AudioManager::BriefFade(float duration) {
    // A dip already running would otherwise be taken as the level to come back to.
    float rest = dipping ? dipRestVolume : musicVolume;
    // Must follow the reading of the rest volume, because it clears dipping. When a dip from 0.8
    // is interrupted at 0.3, the new one starts down from 0.3 but returns to 0.8.
    StopMusicFade();
    musicFade = StartRoutine(DipMusic(rest, duration));
}

void AudioManager::FadeMusic() {
    maxMusicVolume = dipping ? dipRestVolume : musicVolume;
    StopMusicFade();
    musicFade = StartRoutine(FadeOutMusic());
}

void AudioManager::StopMusicFade() {
    if (musicFade) StopRoutine(musicFade);
    musicFade = {};
    dipping = false;
}

Routine AudioManager::DipMusic(float restVolume, float duration) {
    dipping = true;
    dipRestVolume = restVolume;
    const float from = musicVolume;
    for (float t = 0; t < 1;) {
        // At 60 frames per second each frame adds 4/60, so the fall takes about 15 frames.
        t += time().deltaTime * kDipDownRate;
        SetMusicVolume(mathf::Lerp(from, 0, t));
        co_await NextFrame{};
    }
    co_await WaitSeconds{duration};
    for (float t = 0; t < 1;) {
        t += time().deltaTime * kDipUpRate;
        SetMusicVolume(mathf::Lerp(0, restVolume, t));
        co_await NextFrame{};
    }
    // Ends on the exact rest volume, whatever the last step gave.
    SetMusicVolume(restVolume);
    dipping = false;
}

Routine AudioManager::FadeOutMusic() {
    const float from = musicVolume;
    for (float t = 0; t < 1;) {
        t += time().deltaTime * kFadeOutRate;
        SetMusicVolume(mathf::Lerp(from, 0, t));
        co_await NextFrame{};
    }
    SetMusicVolume(0);
}

}  // namespace drift
