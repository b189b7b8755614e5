#pragma once
// What the stage machine asks of the banner, the character, the highlight screen and the splash.
// Each hook may be empty (the piece is not in the scene): the machine then skips that step.
#include <functional>
#include <string>

namespace drift {

struct TutorialPresentation {
    // Banner.
    std::function<void(const std::string& bannerID, bool hide)> setDisplay;
    std::function<void()> disableBanner;
    std::function<void()> enableBanner;
    std::function<void()> pulse;
    std::function<void(double value)> setValue;
    std::function<bool()> bannerActive;
    std::function<void(bool active)> setBannerObjectActive;
    // Character.
    std::function<void(const std::string& characterID)> showCharacter;
    std::function<void()> hideCharacter;        // leave animation, gone a second later
    std::function<void()> deactivateCharacter;  // gone at once
    std::function<bool()> characterActive;
    // Highlight screen; clearing it is radius 1.5.
    std::function<void(const std::string& highlightID)> showHighlight;
    // Splash.
    std::function<void()> forceCloseSplash;
};

}  // namespace drift
