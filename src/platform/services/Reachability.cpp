/*
 * Looks for one interface that is up, running, not loopback and has an address; a failed query
 * counts as not reachable.
 */
#include "platform/services/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace drift {

NetworkReachability InterfaceReachability::Reachability() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        // ifa_addr is null for an interface without an address.
        up = i->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace drift
