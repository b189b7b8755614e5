/*
 * Draws a rock in layers: a shadow, a body filled from outline points and colours computed here,
 * then craters. A small generator started from the seed supplies the outline's phases and the
 * craters' places, so nothing is stored between frames. Below a radius of 24 pixels a cheaper path
 * is taken, with fewer outline points, six-sided craters, and neither the separate rim line nor
 * the highlight.
 */
#include "frontend/RockArt.h"

#include <cmath>
#include <vector>

#include "frontend/Palette.h"
#include "frontend/Shapes.h"

namespace drift {

namespace {

// A small deterministic generator: the rock's look must not depend on the game's random numbers.
struct Hash {
    uint32_t s;
    // One xorshift step. The low 24 bits are scaled to 0..1 with both ends included; a float holds
    // 24 bits exactly.
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return float(s & 0xFFFFFF) / float(0xFFFFFF);
    }
};

constexpr float kTau = 6.2831853f;
const ImVec2 kLight{-0.6f, -0.8f};  // towards the upper left, screen axes

}  // namespace

void RockArt::Draw(ImDrawList* dl, ImVec2 centre, float radius, float rotationDeg, const AsteroidTemplate::Look& look,
                   uint32_t seed, float alpha, float brightness) {
    if (radius < 0.5f || alpha <= 0.004f) return;
    Hash h{seed * 2654435761u + 0x9E3779B9u};
    for (int i = 0; i < 3; ++i) h.Next();
    const int lumps = std::max(look.lumps, 3);
    const float rough = std::clamp(look.roughness, 0.0f, 1.0f);
    // The order of the draws is part of a rock's look: three phases here, then three values per
    // crater. A draw added or moved changes the shape or craters of existing rocks.
    const float p1 = h.Next() * kTau, p2 = h.Next() * kTau, p3 = h.Next() * kTau;
    const float rot = rotationDeg * kDeg2Rad;

    // Small rocks (a wide view) keep their outline and shading but lose the fine detail.
    const bool detailed = radius >= 24;
    // A radius of 60 gives 54 outline points; a radius of 10 gives the minimum of 12.
    const int n = detailed ? std::clamp(int(radius * 0.5f) + 24, 28, 72) : std::clamp(int(radius * 0.8f), 12, 20);
    std::vector<ImVec2> outline(static_cast<size_t>(n));
    std::vector<ImU32> cols(static_cast<size_t>(n)), inner(static_cast<size_t>(n));
    Color base = Shade(look.baseColour, brightness);
    for (int i = 0; i < n; ++i) {
        float a = kTau * float(i) / float(n);
        // The multiples of a are whole numbers, so the outline closes on itself after a full turn.
        float r = 1 + rough * (0.24f * std::sin(float(lumps) * a + p1) + 0.12f * std::sin(float(lumps * 2 + 1) * a + p2) +
                               0.06f * std::sin(float(lumps * 3 + 2) * a + p3));
        // At full roughness the waves can add up to 1.42, and 1.42 / 1.3 keeps the outline within
        // about 1.09 times the radius.
        r = std::max(r, 0.55f) * radius / (1 + rough * 0.3f);
        // The lumps depend on the unturned angle a, while the lighting below uses the turned
        // direction. The shape therefore spins with the rock and the light stays at the upper
        // left.
        float sa = a + rot;
        // The sine is negated because y grows downwards on screen; without that the rock would
        // turn clockwise.
        ImVec2 d{std::cos(sa), -std::sin(sa)};
        outline[size_t(i)] = {centre.x + d.x * r, centre.y + d.y * r};
        float lit = d.x * kLight.x + d.y * kLight.y;  // -1 .. 1
        // kLight has length 1, so lit stays within -1..1: an edge point facing the light gets 0.96
        // of the base colour, the opposite one 0.24.
        cols[size_t(i)] = ToU32(Shade(base, 0.6f + 0.36f * lit), alpha);
        inner[size_t(i)] = ToU32(Shade(base, 0.94f + 0.16f * lit), alpha);
    }
    // Shadow under the rock, then the body, then a thin dark rim for definition.
    shapes::RadialDisc(dl, {centre.x + radius * 0.10f, centre.y + radius * 0.16f}, radius * 1.25f,
                       ToU32({0, 0, 0, 0.45f}, alpha), ToU32({0, 0, 0, 0}, alpha), detailed ? 0 : 12);
    const ImVec2 top{centre.x - radius * 0.15f, centre.y - radius * 0.18f};
    if (detailed)
        shapes::FillDome(dl, top, outline, ToU32(Shade(base, 1.1f), alpha), inner, cols, 0.6f, std::max(1.0f, radius * 0.02f));
    else
        shapes::FillFan(dl, top, outline, ToU32(Shade(base, 1.05f), alpha), cols, std::max(1.0f, radius * 0.02f));
    if (!detailed) {
        shapes::NoAntiAlias plain(dl);
        for (int c = 0; c < look.craters; ++c) {
            // The square root spreads the craters evenly over the disc's area; without it they
            // would crowd around the centre.
            float ca = h.Next() * kTau + rot, cd = std::sqrt(h.Next()) * 0.55f * radius;
            float cr = (0.10f + 0.12f * h.Next()) * radius;
            dl->AddCircleFilled({centre.x + std::cos(ca) * cd, centre.y - std::sin(ca) * cd}, cr,
                                ToU32(Shade(base, 0.58f), alpha * 0.9f), 6);
        }
        return;
    }
    dl->AddPolyline(outline.data(), n, ToU32(Shade(base, 0.45f), alpha * 0.6f), ImDrawFlags_Closed,
                    std::max(1.0f, radius * 0.035f));

    // Craters: a dark pit with a lit lower-right lip, placed in the rock's own frame.
    for (int c = 0; c < look.craters; ++c) {
        // These are the same three draws in the same order as for small rocks, so craters keep
        // their places when zooming crosses the 24 pixel limit.
        float ca = h.Next() * kTau + rot, cd = std::sqrt(h.Next()) * 0.55f * radius;
        float cr = (0.10f + 0.12f * h.Next()) * radius;
        ImVec2 p{centre.x + std::cos(ca) * cd, centre.y - std::sin(ca) * cd};
        dl->AddCircleFilled({p.x + cr * 0.12f, p.y + cr * 0.15f}, cr * 1.05f, ToU32(Shade(base, 1.08f), alpha * 0.55f),
                            shapes::Segments(cr));
        dl->AddCircleFilled(p, cr, ToU32(Shade(base, 0.58f), alpha * 0.9f), shapes::Segments(cr));
        dl->AddCircleFilled({p.x - cr * 0.2f, p.y - cr * 0.22f}, cr * 0.55f, ToU32(Shade(base, 0.48f), alpha * 0.6f),
                            shapes::Segments(cr));
    }
    // A soft highlight towards the light.
    shapes::RadialDisc(dl, {centre.x - radius * 0.35f, centre.y - radius * 0.4f}, radius * 0.55f,
                       ToU32({1, 1, 1, 0.16f}, alpha), ToU32({1, 1, 1, 0}, alpha));
}

}  // namespace drift
