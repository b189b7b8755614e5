#pragma once
// The device's identifier, as the platform gives it. The programs make one at random the first time
// and keep it in the preferences (FromPrefs); headless runs have a fixed one.
#include <string>

namespace drift {

class IPrefs;

class IDeviceIdentity {
public:
    virtual ~IDeviceIdentity() = default;
    virtual std::string DeviceIdentifier() const = 0;
};

class FixedDeviceIdentity : public IDeviceIdentity {
public:
    explicit FixedDeviceIdentity(std::string id = "headless-device") : id_(std::move(id)) {}
    std::string DeviceIdentifier() const override { return id_; }

    static constexpr const char* kPref = "deviceIdentifier";
    // The identifier kept in prefs, or a new random one (32 hex digits) stored there.
    static FixedDeviceIdentity FromPrefs(IPrefs& prefs);
    // A new random one, kept nowhere.
    static FixedDeviceIdentity Random();

private:
    std::string id_;
};

}  // namespace drift
