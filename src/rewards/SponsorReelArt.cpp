/*
 * Matches art names against kKinds exactly, so case matters.
 */
#include "rewards/SponsorReelArt.h"

#include <algorithm>

namespace drift {

bool SponsorReelArt::IsKind(std::string_view kind) {
    return std::find(kKinds.begin(), kKinds.end(), kind) != kKinds.end();
}

}  // namespace drift
