#pragma once
// The developer window's advert test: shows the device's identifier, and on its test button shows an
// advert through the main adapter when one is ready (else "Ad Unavailable"), then "Failed!",
// "Skipped!" or "Success!" for each result. Each message goes to the log and to resultText.
// analyticsText says whether analytics events are sent from this device.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "rewards/AdResult.h"

namespace drift {

class Text;

class AdTestPanel : public Component {
public:
    void TestAdvert();

    Text* deviceText = nullptr;
    Text* resultText = nullptr;
    Text* analyticsText = nullptr;
    std::string lastMessage;

    std::string TypeName() const override { return "AdTestPanel"; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { *alive_ = false; }

private:
    void Print(const std::string& message);
    // Results may come after this panel is gone; they are dropped then.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace drift
