#pragma once
// The moving picture of a sponsor card, drawn by the front-end over its RectTransform: kind picks
// the animation, seconds is how far the reel has played (so the picture moves with the countdown).
#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class SponsorReelArt : public Component {
public:
    static constexpr std::array<std::string_view, 6> kKinds = {"scan", "mining", "outposts", "cargo", "fleet", "debris"};
    static bool IsKind(std::string_view kind);

    std::string kind = "scan";
    Color accent{0.35f, 0.80f, 1.00f, 1};
    double seconds = 0;
    float reelSeconds = 15;
};

}  // namespace drift
