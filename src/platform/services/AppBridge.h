#pragma once
// The bridge to the host platform: sending the app to the background, the platform's name, links.
#include <string>
#include <vector>

namespace drift {

class IAppBridge {
public:
    virtual ~IAppBridge() = default;
    // Sends the app to the background without quitting (Android only).
    virtual void MoveTaskToBack(bool nonRoot) = 0;
    virtual std::string PlatformName() const = 0;
    bool IsAndroid() const { return PlatformName() == "Android"; }
    virtual void OpenUrl(const std::string& url) = 0;
};

class FakeAppBridge : public IAppBridge {
public:
    explicit FakeAppBridge(std::string platform = "Linux") : platform_(std::move(platform)) {}
    void MoveTaskToBack(bool) override { ++movedToBack; }
    std::string PlatformName() const override { return platform_; }
    void SetPlatform(std::string p) { platform_ = std::move(p); }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

    int movedToBack = 0;
    std::vector<std::string> openedUrls;

private:
    std::string platform_;
};

// Install attribution: connected once at start with the app's key (a setting).
class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void Connect(const std::string& apiKey) = 0;
};

class RecordingAttribution : public IAttribution {
public:
    void Connect(const std::string& apiKey) override {
        ++connects;
        lastKeyLength = apiKey.size();  // the key itself is never kept or logged
    }
    int connects = 0;
    size_t lastKeyLength = 0;
};

}  // namespace drift
