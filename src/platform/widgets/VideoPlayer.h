#pragma once
// Plays a video clip from an address through the scene's video service. Prepare opens the address;
// once the clip is prepared Play runs it in real time, one frame after another, until its last frame
// or Stop. Without a video service, or with a clip that never prepares, nothing plays.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace drift {

class IVideoClip;

class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    std::string url;

    void Prepare();
    bool isPrepared() const;
    // Starts from the first frame; nothing unless prepared.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    int64_t frame() const;
    int64_t frameCount() const;

protected:
    void Update() override;

private:
    std::unique_ptr<IVideoClip> clip_;
    bool playing_ = false;
    double seconds_ = 0;
};

}  // namespace drift
