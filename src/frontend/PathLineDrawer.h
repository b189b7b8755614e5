#pragma once
// Cargo routes: a faint band along the route's points with dashes that crawl by the line's offset,
// faded by its zoom opacity.
#include "field/PathLine.h"
#include "frontend/ComponentDrawer.h"

namespace drift {

class PathLineDrawer : public TypedDrawer<PathLine> {
public:
    static constexpr float kDash = 0.32f, kGap = 0.22f;  // world units

protected:
    void DrawTyped(const PathLine& line, DrawContext& ctx) const override;
};

}  // namespace drift
