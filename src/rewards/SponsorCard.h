#pragma once
// One card of the desktop's sponsor reel: a feature of the game told in a title, a tagline and a few
// lines, over an animation of the kind named by art (see SponsorReelArt::kKinds).
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace drift {

class ContentReader;

struct SponsorCard {
    std::string art;
    Color accent{0.35f, 0.80f, 1.00f, 1};
    std::string title;
    std::string tagline;
    std::vector<std::string> lines;

    static SponsorCard Read(const ContentReader& r);
};

}  // namespace drift
