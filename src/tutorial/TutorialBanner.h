#pragma once
// The tutorial's goal banner: text before, a picture, text after, and for counted goals a counter
// ("320/500") with a fill bar. Pulse() makes it jump to 1.25 times its size and settle back.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "tutorial/TutorialDisplay.h"

namespace drift {

class Image;
class Slider;
class Text;

class TutorialBanner : public Component {
public:
    static TutorialBanner* Instance();
    static bool InstanceExists();

    Text* beforeText = nullptr;
    Text* afterText = nullptr;
    Text* counterText = nullptr;
    Image* image = nullptr;
    Slider* fillBar = nullptr;
    std::vector<TutorialDisplay> allOptions;
    double currentMaxValue = 0;
    float lerp = 0;
    Vec3 normalScale{1, 1, 1};
    Vec3 pulseScale{1.25f, 1.25f, 1.25f};

    bool IsActive() const;
    void SetDisplay(const std::string& display, bool hide);
    void SetupDisplay(const TutorialDisplay& d);
    void SetupCounter(double max);
    void SetValue(double value);
    void DisableBanner();
    void EnableBanner();
    void Pulse();

    // Adds a display (or replaces the one of that name) after creation: content read late, the console.
    void AddDisplay(const TutorialDisplay& d);
    const TutorialDisplay* FindDisplay(const std::string& name) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void BuildDictionary();
    std::unordered_map<std::string, size_t> displayDictionary_;
};

}  // namespace drift
