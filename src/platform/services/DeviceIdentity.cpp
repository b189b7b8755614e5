/*
 * Makes a random identifier and keeps it in the preferences, so later starts find the same one.
 */
#include "platform/services/DeviceIdentity.h"

#include <cstdio>
#include <random>

#include "platform/services/Prefs.h"

namespace drift {

FixedDeviceIdentity FixedDeviceIdentity::Random() {
    std::random_device rd;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        // Padding with zeros keeps each part at eight digits, so the whole is the 32 that
        // FromPrefs checks for.
        std::snprintf(part, sizeof part, "%08x", unsigned(rd()));
        id += part;
    }
    return FixedDeviceIdentity(id);
}

FixedDeviceIdentity FixedDeviceIdentity::FromPrefs(IPrefs& prefs) {
    const std::string kept = prefs.GetString(kPref);
    // A missing key reads as an empty text, fails the length test and leads to a new identifier.
    if (kept.size() == 32 && kept.find_first_not_of("0123456789abcdef") == std::string::npos)
        return FixedDeviceIdentity(kept);
    FixedDeviceIdentity made = Random();
    prefs.SetString(kPref, made.DeviceIdentifier());
    return made;
}

}  // namespace drift
