#pragma once
// One house advert: the address of its video and of the advertised app's page.
#include <string>

namespace drift {

struct OrvoAd {
    std::string videoURL;
    std::string appURL;
};

}  // namespace drift
