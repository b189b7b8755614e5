#pragma once
// The player's readability preferences, kept in prefs.json beside the sound switches and written the
// moment they change: "interfaceScale" (per cent, one of kScales; anything else reads as 100),
// "highContrast" and "reducedMotion" (0/1).
#include <array>
#include <string>

namespace drift {

class IPrefs;

class ReadabilityPrefs {
public:
    static constexpr const char* kScalePref = "interfaceScale";
    static constexpr const char* kContrastPref = "highContrast";
    static constexpr const char* kMotionPref = "reducedMotion";
    // Above 100 % the interface takes the room a window wider than the phone's shape leaves.
    static constexpr std::array<int, 5> kScales{75, 90, 100, 125, 150};
    // In reduced motion the reward flights take this share of their usual time.
    static constexpr float kReducedFlightShare = 0.25f;

    static int ScalePercent(const IPrefs& prefs);
    static float Scale(const IPrefs& prefs) { return float(ScalePercent(prefs)) / 100.0f; }
    static bool HighContrast(const IPrefs& prefs);
    static bool ReducedMotion(const IPrefs& prefs);

    // Each writes the store at once. A percentage not in kScales throws std::invalid_argument naming
    // the allowed steps; a store that cannot be written throws what it threw (the value stays set).
    static void SetScalePercent(IPrefs& prefs, int percent);
    static void SetHighContrast(IPrefs& prefs, bool on);
    static void SetReducedMotion(IPrefs& prefs, bool on);
    // The next step up or down from the current one, stopping at the ends.
    static int StepScale(IPrefs& prefs, int direction);

    static bool IsScale(int percent);
    static std::string ScaleSteps();  // "75, 90, 100, 125, 150"
};

}  // namespace drift
