#pragma once
// The moving pictures of the sponsor reel's cards, one per art kind, each a loop of the game's own
// art (rocks, ships, the station, outposts, the home ship) timed by how far the reel has played.
#include "frontend/ComponentDrawer.h"
#include "rewards/SponsorReelArt.h"

namespace drift {

struct PixelRect;

class SponsorReelArtDrawer : public TypedDrawer<SponsorReelArt> {
protected:
    void DrawTyped(const SponsorReelArt& art, DrawContext& ctx) const override;
};

}  // namespace drift
