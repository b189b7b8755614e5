#pragma once
// One advert source's configuration (scene data; the hub's routing does not read it).
namespace drift {

struct AdConfig {
    bool enabled = false;
    bool alwaysShowIfAvailable = false;
    float probabilityWeight = 0;
};

}  // namespace drift
