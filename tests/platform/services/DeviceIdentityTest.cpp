/*
 * Checks that an identifier is made once, stored in the preferences and read back from there by
 * later calls on the same preferences.
 */
#include "platform/services/DeviceIdentity.h"

#include <gtest/gtest.h>

#include "platform/services/Prefs.h"

namespace drift {
namespace {

TEST(DeviceIdentity, MadeOnceAndKeptInThePreferences) {
    MemoryPrefs prefs;
    const std::string first = FixedDeviceIdentity::FromPrefs(prefs).DeviceIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(prefs.GetString(FixedDeviceIdentity::kPref), first);
    EXPECT_EQ(FixedDeviceIdentity::FromPrefs(prefs).DeviceIdentifier(), first);
    EXPECT_NE(FixedDeviceIdentity::Random().DeviceIdentifier(), first);
}

TEST(DeviceIdentity, AKeptValueThatIsNotAnIdentifierIsReplaced) {
    MemoryPrefs prefs;
    // Dots and slashes are not lowercase hex digits, so FromPrefs makes a new identifier and
    // stores it over this text.
    prefs.SetString(FixedDeviceIdentity::kPref, "../../etc");
    const std::string id = FixedDeviceIdentity::FromPrefs(prefs).DeviceIdentifier();
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(prefs.GetString(FixedDeviceIdentity::kPref), id);
}

}  // namespace
}  // namespace drift
