#pragma once
// The desktop's side of the platform bridge: links open in the system browser; there is no
// background to send the game to (that is Android's back key).
#include "platform/services/AppBridge.h"

namespace drift {

class SdlAppBridge : public IAppBridge {
public:
    void MoveTaskToBack(bool) override {}
    std::string PlatformName() const override { return "Linux"; }
    void OpenUrl(const std::string& url) override;
};

}  // namespace drift
