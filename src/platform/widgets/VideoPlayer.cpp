/*
 * Plays a clip by keeping its own clock in seconds and deriving the frame number from it. Prepare
 * opens the clip, Play starts the clock once the clip is prepared, and Update advances it until
 * the frames run out.
 */
#include "platform/widgets/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/services/Services.h"

namespace drift {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
    Stop();
    IVideoSource* source = services().video.get();
    clip_ = source ? source->Open(url) : nullptr;
}

bool VideoPlayer::isPrepared() const { return clip_ && clip_->Prepared(); }

void VideoPlayer::Play() {
    if (!isPrepared() || clip_->FrameCount() <= 0) return;
    seconds_ = 0;
    playing_ = true;
}

// Keeps the clip, so Play can start again without another Prepare.
void VideoPlayer::Stop() {
    playing_ = false;
    seconds_ = 0;
}

int64_t VideoPlayer::frameCount() const { return clip_ ? clip_->FrameCount() : 0; }

int64_t VideoPlayer::frame() const {
    if (!clip_) return 0;
    // 2.5 seconds at 30 frames per second give frame 75. The cap is the count itself, which is the
    // value Update stops at.
    return std::min<int64_t>(int64_t(std::floor(seconds_ * clip_->FrameRate())), clip_->FrameCount());
}

void VideoPlayer::Update() {
    if (!playing_) return;
    seconds_ += time().unscaledDeltaTime;
    if (frame() >= frameCount()) playing_ = false;
}

}  // namespace drift
