/*
 * Hands out clips whose readiness, length and rate are fixed at the moment of opening, so a clip
 * never changes while it is polled.
 */
#include "platform/services/Video.h"

namespace drift {

namespace {
class FixedClip : public IVideoClip {
public:
    FixedClip(bool prepared, int64_t frames, double rate) : prepared_(prepared), frames_(frames), rate_(rate) {}
    bool Prepared() const override { return prepared_; }
    int64_t FrameCount() const override { return frames_; }
    double FrameRate() const override { return rate_; }

private:
    bool prepared_;
    int64_t frames_;
    double rate_;
};
}  // namespace

std::unique_ptr<IVideoClip> ScriptedVideoSource::Open(const std::string& url) {
    // Recorded even when prepares is false, so opened holds the requested addresses in call order,
    // repeats included.
    opened.push_back(url);
    return std::make_unique<FixedClip>(prepares, frameCount, frameRate);
}

std::unique_ptr<IVideoClip> NoVideoSource::Open(const std::string&) {
    return std::make_unique<FixedClip>(false, 0, 0);
}

}  // namespace drift
