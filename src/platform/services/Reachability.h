#pragma once
// Whether the device has a network to reach the internet through (not whether a server answers).
namespace drift {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class IReachability {
public:
    virtual ~IReachability() = default;
    virtual NetworkReachability Reachability() const = 0;
    bool InternetReachable() const { return Reachability() != NetworkReachability::NotReachable; }
};

class FixedReachability : public IReachability {
public:
    NetworkReachability Reachability() const override { return value; }
    NetworkReachability value = NetworkReachability::ReachableViaLocalAreaNetwork;
};

// The machine's network interfaces: reachable when one besides the loopback is up with an address.
class InterfaceReachability : public IReachability {
public:
    NetworkReachability Reachability() const override;
};

}  // namespace drift
