/*
 * Checks sound effects, music and their settings, plus the catalogue that supplies them.
 * AudioManager looks up a key's record, picks a clip and passes it to the audio service, here a
 * recorder whose plays, volumes and mute flags the tests read. The player's mute choices are kept
 * in preferences, while temporary muting and fades change only the output. Periods and fades run
 * on scene time, so tests advance the scene between checks.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/content/ContentReader.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "ui/AudioManager.h"
#include "ui/SoundCatalogue.h"

namespace drift {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Holds a scene with one manager, already one frame in; elapsed times in the tests are therefore a
// frame longer than their Advance calls add up to.
struct AudioRig {
    // Preferences present before the manager wakes, as a returning player's would be.
    explicit AudioRig(std::vector<std::pair<std::string, int>> prefs = {}) {
        for (auto& [key, value] : prefs) scene.services().prefs->SetInt(key, value);
        scene.Build([&] {
            manager = scene.CreateObject("Audio")->AddComponent<AudioManager>();
            // The second Click record and the Empty record without clips are deliberate: they show
            // that the first record of a key wins and that an empty one is silent.
            manager->keySoundPairs = {{"Click", {"click"}},
                                      {"Close", {"close"}},
                                      {"Radar", {"radarA", "radarB", "radarC"}},
                                      {"Click", {"second click record"}},
                                      {"Empty", {}}};
            manager->musicClip = "theme";
            manager->musicVolume = 0.8f;
        });
        scene.Step(kFrame);
    }
    RecordingAudioOut& out() { return *scene.services().recordingAudio(); }
    // Clears the recorder as it reads, so each check sees only the sounds since the last one.
    std::vector<std::string> Take() {
        std::vector<std::string> keys = out().Keys();
        out().plays.clear();
        return keys;
    }
    // Stored values are 0 or 1, so -1 means the preference was never written.
    int Pref(const char* key) { return scene.services().prefs->GetInt(key, -1); }

    Scene scene;
    AudioManager* manager = nullptr;
};

using Clips = std::vector<std::string>;

TEST(AudioManager, EachKeySoundsOncePerHalfSecondPeriod) {
    AudioRig rig;  // one frame in; the periods end at 0.5 s, 1.0 s, ...
    AudioManager::Play("Click", 1);
    // Dropped because Click has already sounded in this period, even at another volume; Close is
    // counted separately and still plays.
    AudioManager::Play("Click", 0.25f);
    AudioManager::Play("Close", 0.75f);
    ASSERT_EQ(rig.out().plays.size(), 2u);
    EXPECT_EQ(rig.out().plays[0].volume, 1.0f);
    EXPECT_EQ(rig.out().plays[1].volume, 0.75f);
    EXPECT_EQ(rig.Take(), (Clips{"click", "close"}));

    rig.scene.Advance(0.3);  // about 0.32 s: same period
    AudioManager::Play("Click", 1);
    EXPECT_TRUE(rig.Take().empty());

    rig.scene.Advance(0.2);  // past 0.5 s: a new period, though the last play was under 0.5 s ago
    AudioManager::Play("Click", 1);
    EXPECT_EQ(rig.Take(), (Clips{"click"}));
}

TEST(AudioManager, PicksAmongSeveralClipsAndPlaysNothingWithoutARecord) {
    AudioRig rig;
    std::set<std::string> radar;
    // With even picks among three clips, the chance that 60 rounds miss one is below one in a
    // billion.
    for (int i = 0; i < 60; ++i) {
        rig.manager->PlayClip("Radar", 1);
        rig.manager->PlayClip("Click", 1);
        rig.manager->PlayClip("Missing", 1);
        rig.manager->PlayClip("Empty", 1);
        Clips played = rig.Take();
        ASSERT_EQ(played.size(), 2u);
        radar.insert(played[0]);
        EXPECT_EQ(played[1], "click") << "one clip is always that clip; the first record of a key wins";
        // Moves into the next half-second period; otherwise the repeated keys would be dropped.
        rig.scene.Advance(0.5);
    }
    EXPECT_EQ(radar, (std::set<std::string>{"radarA", "radarB", "radarC"}));
}

TEST(AudioManager, NoManagerOrNoOutputPlaysNothing) {
    Scene bare;
    AudioManager::Play("Click", 1);
    EXPECT_TRUE(bare.services().recordingAudio()->plays.empty());

    AudioRig rig;
    // With the output gone, a play must neither fail nor mark its key as played, while the mute
    // choice is still saved.
    rig.scene.services().audio.reset();
    AudioManager::Play("Click", 1);
    rig.manager->SetMuted(true);  // still stored
    EXPECT_EQ(rig.Pref(AudioManager::kMutedPref), 1);
    EXPECT_TRUE(rig.manager->PlayedThisPeriod().empty());
}

TEST(AudioManager, MuteSettingsLiveInThePreferences) {
    {
        AudioRig fresh;
        EXPECT_FALSE(fresh.manager->Muted());
        EXPECT_FALSE(fresh.out().sfxMuted);
        EXPECT_EQ(fresh.Pref(AudioManager::kMutedPref), -1) << "nothing written until the player chooses";
        fresh.manager->SetMuted(true);
        fresh.manager->SetMusicMuted(true);
        EXPECT_TRUE(fresh.out().sfxMuted);
        EXPECT_TRUE(fresh.out().musicMuted);
        EXPECT_EQ(fresh.Pref(AudioManager::kMutedPref), 1);
        EXPECT_EQ(fresh.Pref(AudioManager::kMusicMutedPref), 1);
        fresh.manager->SetMusicMuted(false);
        EXPECT_FALSE(fresh.out().musicMuted);
        EXPECT_EQ(fresh.Pref(AudioManager::kMusicMutedPref), 0);
    }
    // The names are spelt out instead of taken from the constants, so a change to a stored name,
    // which would lose players' settings, fails here.
    AudioRig returning({{"muted", 1}, {"musicMuted", 0}});
    EXPECT_TRUE(returning.manager->Muted());
    EXPECT_FALSE(returning.manager->MusicMuted());
    EXPECT_TRUE(returning.out().sfxMuted);
    EXPECT_FALSE(returning.out().musicMuted);
    EXPECT_EQ(returning.out().music, "theme");
    EXPECT_FLOAT_EQ(returning.out().musicVolume, 0.8f);
}

TEST(AudioManager, TempMuteSilencesBothAndRestoresThePlayersSettings) {
    AudioRig rig;
    rig.manager->SetMusicMuted(true);
    // Temporary muting overrides the output only. Lifting it puts back each setting by itself:
    // effects were on and music was muted.
    rig.manager->TempMute(true);
    EXPECT_TRUE(rig.out().sfxMuted);
    EXPECT_TRUE(rig.out().musicMuted);
    EXPECT_FALSE(rig.manager->Muted()) << "the player's setting is untouched";
    EXPECT_EQ(rig.Pref(AudioManager::kMutedPref), -1);
    rig.manager->TempMute(false);
    EXPECT_FALSE(rig.out().sfxMuted);
    EXPECT_TRUE(rig.out().musicMuted) << "music the player had muted stays muted";
}

TEST(AudioManager, IsolateSfxMutesEffectsUntilReEnabled) {
    AudioRig rig;
    rig.manager->IsolateSFX();
    EXPECT_TRUE(rig.out().sfxMuted);
    EXPECT_FALSE(rig.out().musicMuted);
    rig.manager->ReEnableSFX();
    EXPECT_FALSE(rig.out().sfxMuted);

    // Starts again from muted effects, since simply switching them on in ReEnableSFX would pass
    // the first half of this test.
    rig.manager->SetMuted(true);
    rig.manager->IsolateSFX();
    rig.manager->ReEnableSFX();
    EXPECT_TRUE(rig.out().sfxMuted) << "back to the state before, which was muted";
}

TEST(AudioManager, FadeDipsTheMusicAndComesBackToWhereItWas) {
    AudioRig rig;
    // The music falls for 0.25 s, stays silent for the 2 s asked for, then climbs back. Halfway
    // down it is at 0.8 * (1 - 0.125 / 0.25) = 0.4; the last check comes at about 3.4 s, after the
    // climb.
    AudioManager::Fade(2);
    rig.scene.Advance(0.125);
    EXPECT_NEAR(rig.out().musicVolume, 0.4f, 0.03f) << "halfway down after 0.125 s";
    rig.scene.Advance(0.125 + 2 * kFrame);
    EXPECT_EQ(rig.out().musicVolume, 0);
    rig.scene.Advance(1.9);
    EXPECT_EQ(rig.out().musicVolume, 0) << "silent for the whole duration";
    rig.scene.Advance(0.6);
    EXPECT_GT(rig.out().musicVolume, 0.2f);
    EXPECT_LT(rig.out().musicVolume, 0.7f);
    rig.scene.Advance(0.6);
    EXPECT_EQ(rig.out().musicVolume, 0.8f) << "exactly the starting volume";
}

TEST(AudioManager, FadeDuringAFadeStillReturnsToTheOriginalVolume) {
    AudioRig rig;
    rig.manager->BriefFade(0);
    rig.scene.Advance(0.5);  // on its way back up
    ASSERT_GT(rig.out().musicVolume, 0);
    ASSERT_LT(rig.out().musicVolume, 0.8f);
    // This fade starts from a partly restored volume. Taking that as the level to return to would
    // leave the music quieter after each overlapping fade.
    rig.manager->BriefFade(0.5);
    rig.scene.Advance(3);
    EXPECT_EQ(rig.out().musicVolume, 0.8f);
}

TEST(AudioManager, FadeMusicFallsToSilenceOverOneSecondAndStays) {
    AudioRig rig;
    rig.manager->FadeMusic();
    // The starting volume is kept in maxMusicVolume before the fall, because this fade does not
    // bring the music back by itself.
    EXPECT_EQ(rig.manager->maxMusicVolume, 0.8f);
    rig.scene.Advance(0.5);
    EXPECT_NEAR(rig.out().musicVolume, 0.4f, 0.03f);
    rig.scene.Advance(0.5 + 2 * kFrame);
    EXPECT_EQ(rig.out().musicVolume, 0);
    rig.scene.Advance(5);
    EXPECT_EQ(rig.out().musicVolume, 0);
}

TEST(SoundCatalogue, GameTableHasEverySoundKeyAndBadRecordsAreNamed) {
    SoundCatalogue game = SoundCatalogue::LoadFile(std::string(DRIFT_DATA_DIR) + "/sounds.json");
    std::set<std::string> keys;
    for (const KeySoundPair& p : game.sounds) keys.insert(p.key);
    // Compares the whole set, so adding or removing a key in the data file has to be matched here.
    EXPECT_EQ(keys, (std::set<std::string>{"Click", "Close", "Confirm", "Upgrade", "Milestone", "Radar", "BoxOpen"}));
    EXPECT_FALSE(game.music.empty());

    struct Case {
        const char* json;
        const char* message;
    };
    // In order: an empty clip list, a field the record does not know, a range with one end, and a
    // volume above the limit. Each error must name the source and the JSON path of the fault.
    for (Case c : {Case{R"({"sounds":[{"key":"Click","clips":[]}]})", "/sounds/0/clips"},
                   Case{R"({"sounds":[{"key":"Click","clips":["a"],"volume":1}]})", "/sounds/0"},
                   Case{R"({"sounds":[{"key":"Click","clips":["a"],"pitchRange":[1]}]})", "/sounds/0/pitchRange"},
                   Case{R"({"sounds":[],"musicVolume":2})", "/musicVolume"}}) {
        SCOPED_TRACE(c.json);
        try {
            SoundCatalogue::Read(nlohmann::json::parse(c.json), "data/sounds.json");
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("data/sounds.json: ") + c.message), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
}  // namespace drift
