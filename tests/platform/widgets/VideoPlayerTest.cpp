/*
 * Checks a VideoPlayer against the scene's replaceable video source: a scripted clip that plays
 * through, and a source that never gets a clip ready. Playback needs a prepared clip and runs on
 * the real time passed to Step, not on scaled game time.
 */
#include "platform/widgets/VideoPlayer.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"

namespace drift {
namespace {

TEST(VideoPlayer, PlaysAPreparedClipInRealTimeToItsLastFrame) {
    Scene scene;
    scene.services().scriptedVideo()->frameCount = 30;  // one second
    VideoPlayer* player = scene.CreateObject("Video")->AddComponent<VideoPlayer>();
    player->Play();
    EXPECT_FALSE(player->isPlaying());  // nothing opened yet
    player->url = "https://videos.example/a.mp4";
    player->Prepare();
    ASSERT_TRUE(player->isPrepared());
    player->Play();
    scene.time().timeScale = 0;  // real time runs on
    // Thirty steps of 1/60 s make half a second, which is frame 15 of a clip with 30 frames per
    // second.
    for (int i = 0; i < 30; ++i) scene.Step(0, 1.0f / 60);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->frame(), 15);
    // One step more than the other half second, 61 in total, takes playback past the end, where
    // the frame stays at 30.
    for (int i = 0; i < 31; ++i) scene.Step(0, 1.0f / 60);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 30);  // ended on its last frame
}

TEST(VideoPlayer, AClipThatNeverPreparesNeverPlays) {
    Scene scene;
    scene.services().video = std::make_unique<NoVideoSource>();
    VideoPlayer* player = scene.CreateObject("Video")->AddComponent<VideoPlayer>();
    player->url = "https://videos.example/a.mp4";
    player->Prepare();
    player->Play();
    scene.Advance(1);
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace
}  // namespace drift
