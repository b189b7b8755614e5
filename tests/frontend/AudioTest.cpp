#include <gtest/gtest.h>

#include <cmath>

#include "frontend/AudioMixer.h"
#include "frontend/ClipSynth.h"
#include "frontend/SdlAudioOut.h"

namespace drift {
namespace {

TEST(ClipSynth, EveryGameSoundHasAShortCleanClip) {
    for (const char* key : {"Click", "Close", "Confirm", "Upgrade", "Milestone", "Radar", "BoxOpen"}) {
        SCOPED_TRACE(key);
        std::vector<float> clip = ClipSynth::Clip(key);
        ASSERT_FALSE(clip.empty());
        EXPECT_LT(clip.size(), size_t(ClipSynth::kRate * 2));  // under two seconds
        float peak = 0;
        for (float s : clip) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.2f);  // audible
        EXPECT_LE(peak, 1.0f);  // never clipped
        // No click at either end: it starts and finishes at rest.
        EXPECT_LT(std::fabs(clip.front()), 0.05f);
        EXPECT_LT(std::fabs(clip.back()), 0.02f);
    }
    EXPECT_TRUE(ClipSynth::Clip("NoSuchSound").empty());
}

TEST(ClipSynth, MusicLoopsWithoutAJump) {
    std::vector<float> loop = ClipSynth::MusicLoop();
    ASSERT_GT(loop.size(), size_t(ClipSynth::kRate * 8));
    float peak = 0, biggestStep = 0;
    for (size_t i = 1; i < loop.size(); ++i) {
        peak = std::max(peak, std::fabs(loop[i]));
        biggestStep = std::max(biggestStep, std::fabs(loop[i] - loop[i - 1]));
    }
    EXPECT_LE(peak, 1.0f);
    // Where the loop wraps, the step is no larger than the steps inside it.
    EXPECT_LE(std::fabs(loop.front() - loop.back()), biggestStep);
}

TEST(SdlAudioOut, PlaysKnownKeysAndIgnoresTheRest) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);  // whatever sound the machine has
    SdlAudioOut out;
    ASSERT_TRUE(out.open()) << out.lastError();
    out.PlayOneShot("Milestone", 1);
    out.PlayOneShot("NoSuchSound", 1);
    out.PlayOneShot("Radar", 0);  // silent plays are not mixed at all
    EXPECT_EQ(out.playing(), 1);
}

TEST(AudioMixer, MixesClipsAtTheirVolumeTimesTheSfxVolumeOverTheMusic) {
    AudioMixer mixer;
    mixer.AddClip("Tone", std::vector<float>(100, 0.5f));
    mixer.SetMusicLoop(std::vector<float>(10, 0.2f));
    std::vector<float> buf(2 * 4);
    mixer.SetMusic(true, 1);
    mixer.SetMusicVolume(0.5f);
    mixer.Mix(buf.data(), 4);
    EXPECT_NEAR(buf[0], std::tanh(0.1f), 1e-6);
    EXPECT_EQ(buf[0], buf[1]);  // both channels
    mixer.SetSfxVolume(0.5f);
    ASSERT_TRUE(mixer.Play("Tone", 0.8f));
    mixer.Mix(buf.data(), 4);
    EXPECT_NEAR(buf[0], std::tanh(0.1f + 0.5f * 0.8f * 0.5f), 1e-6);
    mixer.SetSfxVolume(0);
    mixer.SetMusic(false, 1);
    mixer.Mix(buf.data(), 4);
    EXPECT_EQ(buf[0], 0.0f);  // muted sounds still run out, unheard
}

// The game tells the music volume when the loop starts and again whenever it changes: it used to
// be applied twice, so music played at the square of its volume.
TEST(AudioMixer, MusicPlaysAtItsVolumeHoweverOftenItIsTold) {
    AudioMixer mixer;
    mixer.SetMusicLoop(std::vector<float>(10, 0.2f));
    std::vector<float> buf(2 * 2);
    mixer.SetMusicVolume(0.5f);
    mixer.SetMusic(true, 0.5f);
    mixer.Mix(buf.data(), 2);
    EXPECT_NEAR(buf[0], std::tanh(0.2f * 0.5f), 1e-6);
    mixer.SetMusicVolume(0.25f);
    mixer.Mix(buf.data(), 2);
    EXPECT_NEAR(buf[0], std::tanh(0.2f * 0.25f), 1e-6);
}

TEST(AudioMixer, MutedChannelsPlayOnUnheard) {
    AudioMixer mixer;
    std::vector<float> ramp(8);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.1f * float(i);
    mixer.SetMusicLoop(ramp);
    mixer.SetMusic(true, 1);
    mixer.SetMusicMuted(true);
    std::vector<float> buf(2 * 3);
    mixer.Mix(buf.data(), 3);
    EXPECT_EQ(buf[0], 0.0f);
    mixer.SetMusicMuted(false);
    mixer.Mix(buf.data(), 1);
    EXPECT_NEAR(buf[0], std::tanh(0.3f), 1e-6);  // the loop went on while muted
}

TEST(AudioMixer, FinishedClipsLeaveAndTheOldestGivesWayWhenFull) {
    AudioMixer mixer;
    mixer.AddClip("Short", std::vector<float>(3, 0.1f));
    for (size_t i = 0; i < AudioMixer::kMaxVoices + 5; ++i) mixer.Play("Short", 1);
    EXPECT_EQ(mixer.playing(), int(AudioMixer::kMaxVoices));
    std::vector<float> buf(2 * 3);
    mixer.Mix(buf.data(), 3);
    EXPECT_EQ(mixer.playing(), 0);
    EXPECT_FALSE(mixer.Play("Nothing", 1));
}

}  // namespace
}  // namespace drift
