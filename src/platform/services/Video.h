#pragma once
// Video playback as a service: a clip is opened by address and is ready to play once prepared. The
// headless source prepares every clip at once (unless told not to); the desktop has no video
// playback, so its clips never become prepared.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace drift {

class IVideoClip {
public:
    virtual ~IVideoClip() = default;
    virtual bool Prepared() const = 0;
    virtual int64_t FrameCount() const = 0;
    virtual double FrameRate() const = 0;
};

class IVideoSource {
public:
    virtual ~IVideoSource() = default;
    virtual std::unique_ptr<IVideoClip> Open(const std::string& url) = 0;
};

class ScriptedVideoSource : public IVideoSource {
public:
    std::unique_ptr<IVideoClip> Open(const std::string& url) override;

    bool prepares = true;
    int64_t frameCount = 300;
    double frameRate = 30;
    std::vector<std::string> opened;
};

class NoVideoSource : public IVideoSource {
public:
    std::unique_ptr<IVideoClip> Open(const std::string& url) override;
};

}  // namespace drift
