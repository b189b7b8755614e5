/*
 * Draws a ship from a small table of convex polygons chosen by shape name. Draw turns and scales
 * the points from the ship's frame to the screen, then paints back to front: engine glow, drop
 * shadow, hull parts, each over the last. Small ships take a cheaper path with one part and one
 * triangle. The hull tables are built once and only read afterwards, while the point buffer
 * belongs to each call.
 */
#include "frontend/ShipArt.h"

#include <cmath>
#include <vector>

#include "frontend/Palette.h"
#include "frontend/Shapes.h"

namespace drift {

namespace {

// One convex part of a hull, in the ship's frame (x right, y to the nose, about -1..1), with its
// shade relative to the hull colour. shade < 0 marks glass (canopies and windows).
struct Part {
    // May run in either direction, since FillConvex puts the points in order: Box goes
    // counter-clockwise, the left half of Skiff clockwise.
    std::vector<Vec2> pts;
    float shade;
};

struct Hull {
    // Painted in list order, so glass is listed after the parts it sits on. There must be at least
    // one part, because Draw reads the first without checking.
    std::vector<Part> parts;
    std::vector<Vec2> engines;  // exhaust points
};

std::vector<Vec2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// The notch at the tail makes the whole outline concave, so it is split along the centre line into
// two convex halves, whose different shades also suggest a ridge.
Hull Skiff() {
    return {{{{{0, 1}, {0, -0.35f}, {-0.5f, -0.7f}}, 0.85f},
             {{{0, 1}, {0.5f, -0.7f}, {0, -0.35f}}, 1.05f},
             {{{0, 0.55f}, {0.12f, 0.2f}, {0, 0.05f}, {-0.12f, 0.2f}}, -1}},
            {{0, -0.45f}}};
}

// The fuselage follows the crossbar in the list and hides its middle, leaving a strut to each side
// pod. The exhausts sit just behind the pods.
Hull Prospector() {
    return {{{Box(-0.62f, -0.75f, -0.38f, 0.35f), 0.8f},
             {Box(0.38f, -0.75f, 0.62f, 0.35f), 1.0f},
             {Box(-0.4f, -0.3f, 0.4f, -0.1f), 0.7f},
             {{{0, 1}, {0.22f, 0.55f}, {0.22f, -0.8f}, {-0.22f, -0.8f}, {-0.22f, 0.55f}}, 0.95f},
             {{{0, 0.75f}, {0.11f, 0.5f}, {-0.11f, 0.5f}}, -1}},
            {{-0.5f, -0.8f}, {0.5f, -0.8f}}};
}

Hull Hauler() {
    return {{{Box(-0.6f, -0.85f, 0.6f, 0.5f), 0.9f},
             {Box(-0.5f, -0.7f, -0.05f, 0.35f), 0.75f},
             {Box(0.05f, -0.7f, 0.5f, 0.35f), 0.75f},
             {{{-0.32f, 0.5f}, {0.32f, 0.5f}, {0.24f, 1}, {-0.24f, 1}}, 1.1f},
             {Box(-0.16f, 0.7f, 0.16f, 0.9f), -1}},
            {{-0.35f, -0.9f}, {0.35f, -0.9f}}};
}

Hull Driller() {
    return {{{{{-0.7f, -0.6f}, {-0.2f, -0.2f}, {-0.2f, -0.8f}}, 0.75f},
             {{{0.7f, -0.6f}, {0.2f, -0.8f}, {0.2f, -0.2f}}, 0.75f},
             {{{-0.25f, 0.45f}, {0.25f, 0.45f}, {0.25f, -0.85f}, {-0.25f, -0.85f}}, 1.0f},
             {{{0, 1.05f}, {0.25f, 0.45f}, {-0.25f, 0.45f}}, 0.55f},
             {Box(-0.1f, 0.0f, 0.1f, 0.3f), -1}},
            {{0, -0.9f}}};
}

// The two prongs come first, so the body overlaps their roots.
Hull Excavator() {
    return {{{{{-0.55f, 0.3f}, {-0.35f, 0.3f}, {-0.3f, 1}, {-0.5f, 0.95f}}, 0.7f},
             {{{0.35f, 0.3f}, {0.55f, 0.3f}, {0.5f, 0.95f}, {0.3f, 1}}, 0.7f},
             {{{-0.45f, -0.85f}, {0.45f, -0.85f}, {0.55f, 0.0f}, {0.3f, 0.45f}, {-0.3f, 0.45f}, {-0.55f, 0.0f}}, 1.0f},
             {Box(-0.15f, 0.05f, 0.15f, 0.3f), -1}},
            {{-0.25f, -0.9f}, {0.25f, -0.9f}}};
}

// The body is a 12-sided ring of radius 0.6 centred at y = -0.15, reaching from -0.75 to 0.45. The
// scoop starts at 0.3 and so overlaps its front.
Hull Dredger() {
    std::vector<Vec2> round;
    for (int i = 0; i < 12; ++i) {
        float a = 6.2831853f * float(i) / 12;
        round.push_back({std::cos(a) * 0.6f, std::sin(a) * 0.6f - 0.15f});
    }
    return {{{round, 0.95f},
             {{{-0.45f, 0.3f}, {0.45f, 0.3f}, {0.6f, 0.95f}, {-0.6f, 0.95f}}, 0.7f},
             {Box(-0.15f, -0.1f, 0.15f, 0.15f), -1}},
            {{-0.3f, -0.8f}, {0.3f, -0.8f}}};
}

// The three body sections leave gaps of 0.05 between them, through which the background shows.
Hull Leviathan() {
    return {{{Box(-0.35f, -0.95f, 0.35f, -0.35f), 0.8f},
             {Box(-0.42f, -0.3f, 0.42f, 0.3f), 0.95f},
             {{{-0.3f, 0.35f}, {0.3f, 0.35f}, {0.15f, 1}, {-0.15f, 1}}, 1.05f},
             {{{-0.9f, -0.6f}, {-0.42f, -0.2f}, {-0.42f, -0.7f}}, 0.7f},
             {{{0.9f, -0.6f}, {0.42f, -0.7f}, {0.42f, -0.2f}}, 0.7f},
             {Box(-0.1f, 0.5f, 0.1f, 0.8f), -1}},
            {{-0.2f, -1.0f}, {0.2f, -1.0f}}};
}

Hull StarForge() {
    std::vector<Vec2> hex, core;
    for (int i = 0; i < 6; ++i) {
        // The offset of a twelfth of a turn puts a corner at the nose: i = 1 lands at 90 degrees,
        // the point (0, 0.85). The core uses the same angles and so lines up with the outer
        // hexagon.
        float a = 6.2831853f * float(i) / 6 + 0.5236f;
        hex.push_back({std::cos(a) * 0.85f, std::sin(a) * 0.85f});
        core.push_back({std::cos(a) * 0.35f, std::sin(a) * 0.35f});
    }
    return {{{hex, 0.85f}, {core, 1.2f}, {Box(-0.08f, 0.35f, 0.08f, 1.0f), 1.0f}}, {{-0.45f, -0.75f}, {0.45f, -0.75f}}};
}

Hull Cargo() {
    return {{{Box(-0.32f, -0.9f, 0.32f, 0.55f), 0.9f},
             {Box(-0.27f, -0.8f, -0.03f, -0.2f), 0.65f},
             {Box(0.03f, -0.8f, 0.27f, -0.2f), 0.65f},
             {Box(-0.27f, -0.1f, 0.27f, 0.45f), 0.75f},
             {{{-0.22f, 0.55f}, {0.22f, 0.55f}, {0.12f, 1}, {-0.12f, 1}}, 1.1f},
             {Box(-0.08f, 0.68f, 0.08f, 0.85f), -1}},
            {{-0.15f, -0.95f}, {0.15f, -0.95f}}};
}

// The statics are built at the first call and live until the program ends, so the returned
// reference stays valid. Names must match exactly.
const Hull& HullFor(std::string_view shape) {
    static const Hull skiff = Skiff(), prospector = Prospector(), hauler = Hauler(), driller = Driller(),
                      excavator = Excavator(), dredger = Dredger(), leviathan = Leviathan(), forge = StarForge(),
                      cargo = Cargo();
    if (shape == "prospector") return prospector;
    if (shape == "hauler") return hauler;
    if (shape == "driller") return driller;
    if (shape == "excavator") return excavator;
    if (shape == "dredger") return dredger;
    if (shape == "leviathan") return leviathan;
    if (shape == "starforge") return forge;
    if (shape == "cargo") return cargo;
    return skiff;
}

void FillConvex(ImDrawList* dl, std::vector<ImVec2>& pts, ImU32 col) {
    // ImGui's smooth edges need clockwise points on screen.
    float area = 0;
    // Shoelace sum, twice the signed area. With y pointing down a positive sum is clockwise as
    // seen: (0,0), (1,0), (1,1) gives 1. A negative sum reverses the caller's points in place.
    for (size_t i = 0; i < pts.size(); ++i) {
        const ImVec2& a = pts[i];
        const ImVec2& b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(pts.begin(), pts.end());
    dl->AddConvexPolyFilled(pts.data(), int(pts.size()), col);
}

}  // namespace

void ShipArt::Draw(ImDrawList* dl, ImVec2 centre, float length, float headingDeg, std::string_view shape, Color hull,
                   float alpha, float thrust) {
    if (length < 1 || alpha <= 0.004f) return;
    const Hull& h = HullFor(shape);
    const float half = length * 0.5f, a = headingDeg * kDeg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    // Ship frame to screen: x right, y nose; screen y points down.
    auto map = [&](Vec2 p) { return ImVec2{centre.x + (p.x * c - p.y * s) * half, centre.y - (p.x * s + p.y * c) * half}; };

    const bool small = length < 26;
    // Plain squares stand in for the glow at this size: a length of 20 gives 1.2 px each way from
    // the middle, and never less than 1 px.
    if (thrust > 0 && small)
        for (Vec2 e : h.engines) {
            ImVec2 q = map({e.x, e.y - 0.08f});
            float d = std::max(1.0f, length * 0.06f);
            dl->AddRectFilled({q.x - d, q.y - d}, {q.x + d, q.y + d}, ToU32({0.55f, 0.85f, 1, 0.8f}, alpha * thrust));
        }
    if (thrust > 0 && !small)
        for (Vec2 e : h.engines) {
            ImVec2 q = map({e.x, e.y - 0.08f});
            // The glow widens with thrust as well as brightening: at length 100 and full thrust
            // its radius is 20 px. The hull is painted later and covers the part beneath it.
            shapes::RadialDisc(dl, q, half * (0.22f + 0.18f * thrust), ToU32({0.55f, 0.85f, 1, 0.9f}, alpha * thrust),
                               ToU32({0.2f, 0.5f, 1, 0}, alpha), 8);
        }
    if (length > 40)
        shapes::RadialDisc(dl, {centre.x + half * 0.08f, centre.y + half * 0.12f}, half * 1.1f,
                           ToU32({0, 0, 0, 0.35f}, alpha), ToU32({0, 0, 0, 0}, alpha), 16);
    std::vector<ImVec2> pts;
    if (small) {
        // Far away a ship is a few pixels: its largest part and a lit canopy say enough.
        shapes::NoAntiAlias plain(dl);
        const Part* biggest = &h.parts.front();
        // Size is judged by the number of points, with equal counts going to the later part and
        // glass passed over. The prospector's five-point fuselage wins over its four-point boxes.
        for (const Part& part : h.parts)
            if (part.shade >= 0 && part.pts.size() >= biggest->pts.size()) biggest = &part;
        for (Vec2 p : biggest->pts) pts.push_back(map(p));
        FillConvex(dl, pts, ToU32(hull, alpha));
        // The same triangle for each hull, so the heading can be read even over a round part such
        // as the dredger's.
        dl->AddTriangleFilled(map({0, 1}), map({0.35f, -0.6f}), map({-0.35f, -0.6f}), ToU32(Shade(hull, 1.1f), alpha));
        return;
    }
    for (const Part& part : h.parts) {
        pts.clear();
        for (Vec2 p : part.pts) pts.push_back(map(p));
        Color col = part.shade < 0 ? Color{0.55f, 0.88f, 1.0f, 1} : Shade(hull, part.shade);
        FillConvex(dl, pts, ToU32(col, alpha));
        // Glass gets no outline. The line is 2% of the length but at least 1 px, so it starts to
        // thicken above 50 px.
        if (part.shade >= 0)
            dl->AddPolyline(pts.data(), int(pts.size()), ToU32(Shade(hull, 0.45f), alpha * 0.7f), ImDrawFlags_Closed,
                            std::max(1.0f, length * 0.02f));
    }
}

}  // namespace drift
