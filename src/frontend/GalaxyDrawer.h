#pragma once
// The galaxy around the field (GalaxyMap): glowing dust along the arms and a warm core (baked into one
// picture, see GalaxyBackdrop), faint lanes
// between neighbouring systems, every star system as a glow of its class's colour, the home system
// ringed in its own colour with its name and caption, and as many system names as fit without
// overlapping (the brightest first), so zooming in names more of them. Stars and names keep a
// readable size on screen at every zoom of the galaxy view.
#include "frontend/ComponentDrawer.h"
#include "frontend/GalaxyBackdrop.h"
#include "ui/GalaxyMap.h"

namespace drift {

class GalaxyDrawer : public TypedDrawer<GalaxyMap> {
public:
    static constexpr int kMaxLabels = 48;

protected:
    void DrawTyped(const GalaxyMap& galaxy, DrawContext& ctx) const override;

private:
    // The dust and core of the galaxy last drawn, baked once.
    mutable GalaxyBackdrop backdrop_;
};

}  // namespace drift
