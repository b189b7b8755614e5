/*
 * Reads and writes the display preferences through the IPrefs store passed in, holding no state of
 * its own. The readers turn an unusable number into a default, while SetScalePercent refuses one.
 * StepScale goes through both, so what it writes is always a listed step.
 */
#include "core/ReadabilityPrefs.h"

#include <algorithm>
#include <stdexcept>

#include "platform/services/Prefs.h"

namespace drift {

bool ReadabilityPrefs::IsScale(int percent) {
    return std::find(kScales.begin(), kScales.end(), percent) != kScales.end();
}

std::string ReadabilityPrefs::ScaleSteps() {
    std::string s;
    for (int p : kScales) s += (s.empty() ? "" : ", ") + std::to_string(p);
    return s;
}

int ReadabilityPrefs::ScalePercent(const IPrefs& prefs) {
    const int p = prefs.GetInt(kScalePref, 100);
    return IsScale(p) ? p : 100;  // a hand-edited value outside the steps is not trusted
}

// Zero, a negative number and a missing key all read as off.
bool ReadabilityPrefs::HighContrast(const IPrefs& prefs) { return prefs.GetInt(kContrastPref, 0) > 0; }
bool ReadabilityPrefs::ReducedMotion(const IPrefs& prefs) { return prefs.GetInt(kMotionPref, 0) > 0; }

void ReadabilityPrefs::SetScalePercent(IPrefs& prefs, int percent) {
    if (!IsScale(percent))
        throw std::invalid_argument("interface scale must be one of " + ScaleSteps() + " per cent, got " +
                                    std::to_string(percent));
    prefs.SetInt(kScalePref, percent);
    prefs.Save();
}

void ReadabilityPrefs::SetHighContrast(IPrefs& prefs, bool on) {
    prefs.SetInt(kContrastPref, on ? 1 : 0);
    prefs.Save();
}

void ReadabilityPrefs::SetReducedMotion(IPrefs& prefs, bool on) {
    prefs.SetInt(kMotionPref, on ? 1 : 0);
    prefs.Save();
}

int ReadabilityPrefs::StepScale(IPrefs& prefs, int direction) {
    // ScalePercent returns a listed step or 100, itself a step, so the search cannot end at
    // kScales.end().
    const auto at = std::find(kScales.begin(), kScales.end(), ScalePercent(prefs));
    // From 100 (index 2) a step up gives index 3, 125; from 150 index 5 is clamped back to 4 and
    // 150 is stored again.
    int i = int(at - kScales.begin()) + (direction > 0 ? 1 : direction < 0 ? -1 : 0);
    i = std::clamp(i, 0, int(kScales.size()) - 1);
    SetScalePercent(prefs, kScales[size_t(i)]);
    return kScales[size_t(i)];
}

}  // namespace drift
