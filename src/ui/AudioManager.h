#pragma once
// Plays the game's short sounds by key and keeps the sound and music mute settings. One per scene;
// features call the static Play (those below the shell, core's Sounds::Play) and never hold a
// reference.
//
// Each key sounds at most once per clearPeriod (0.5 s): the list of keys played is emptied on that
// clock, however often a key is asked for in between. Effects go through the audio output's one
// effects channel, which stands for the effects source and every additional source; the music loop
// has its own channel. Without an audio output nothing plays and nothing fails.
//
// Settings: Muted and MusicMuted are the player's, stored in the preferences "muted" and
// "musicMuted" (0/1) on every change and read back at creation. TempMute (around an advert video)
// and IsolateSFX mute the channels for a while without touching the player's settings.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "ui/KeySoundPair.h"

namespace drift {

struct SoundCatalogue;

class AudioManager : public Component {
public:
    // The scene's audio manager, or nullptr when the scene has none.
    static AudioManager* Instance();

    // Plays `key` once at `volume` through the scene's audio manager; nothing when there is none.
    static void Play(const std::string& key, float volume);
    // Nothing when the key already sounded this period, there is no output, or no record has the key.
    void PlayClip(const std::string& key, float volume);
    void PlayClipSimple(const std::string& key) { PlayClip(key, 1); }

    // The player's settings; each change is written to the preferences at once.
    bool Muted() const { return muted; }
    void SetMuted(bool value);
    bool MusicMuted() const { return musicMuted; }
    void SetMusicMuted(bool value);

    // true: silence both channels, remembering the player's settings; false: back to those settings.
    void TempMute(bool mute);
    // Silence the effects channel, remembering its state; ReEnableSFX puts that state back.
    void IsolateSFX();
    void ReEnableSFX();

    // Music dips: down to silence over 0.25 s, silent for `duration` s, back up over 1 s to where it
    // was. A dip asked for during another one restarts from the volume the first would return to.
    static void Fade(float duration);
    void BriefFade(float duration);
    // Music down to silence over 1 s, for good; the volume it left is kept in maxMusicVolume.
    void FadeMusic();

    // Replaces the sound records and music with the catalogue's (the first record of a key wins).
    void UseCatalogue(const SoundCatalogue& catalogue);

    // Channel state as sent to the output.
    float MusicVolume() const { return musicVolume; }
    bool EffectsChannelMuted() const { return sfxSourceMuted; }
    bool MusicChannelMuted() const { return musicSourceMuted; }
    const std::vector<std::string>& PlayedThisPeriod() const { return playedThisPeriod; }

    std::string TypeName() const override { return "AudioManager"; }

    // Scene data.
    std::vector<KeySoundPair> keySoundPairs;
    std::string musicClip;     // started at Start when set
    float musicVolume = 1;     // the music channel's volume (fades move it)
    float clearPeriod = 0.5f;
    float maxMusicVolume = 1;

    static constexpr const char* kMutedPref = "muted";
    static constexpr const char* kMusicMutedPref = "musicMuted";

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void BuildDictionary();
    void SetEffectsChannelMuted(bool value);
    void SetMusicChannelMuted(bool value);
    void SetMusicVolume(float value);
    void StorePref(const char* key, bool value);
    void StopMusicFade();
    Routine ClearPeriods();
    Routine DipMusic(float restVolume, float duration);
    Routine FadeOutMusic();

    std::unordered_map<std::string, const KeySoundPair*> clipDictionary;
    std::vector<std::string> playedThisPeriod;
    bool muted = false, musicMuted = false;
    bool wasMute = false, wasMusicMute = false, wasMuted = false;
    bool sfxSourceMuted = false, musicSourceMuted = false;
    RoutineHandle musicFade;
    bool dipping = false;
    float dipRestVolume = 1;
    ScopedSubscription<const std::string&, float> requests_;
};

}  // namespace drift
