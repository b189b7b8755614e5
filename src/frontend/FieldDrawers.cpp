/*
 * Draws the working parts of the field as vector shapes. Each drawer maps world positions to
 * output pixels, leaves early when nothing would show, and passes pixel sizes and angles on to
 * StationArt, ShipArt or the draw list itself. The drawers keep nothing between frames: movement
 * comes from the objects' transforms and from ctx.time. Within a drawer the order of calls is the
 * stacking order, later shapes covering earlier ones.
 */
#include "frontend/FieldDrawers.h"

#include <cmath>
#include <vector>

#include "core/ColourHelper.h"
#include "field/Asteroid.h"
#include "field/BezierPoint.h"
#include "frontend/DrawContext.h"
#include "frontend/Palette.h"
#include "frontend/Shapes.h"
#include "frontend/ShipArt.h"
#include "frontend/SpriteBook.h"
#include "frontend/StationArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace drift {

namespace {

// Null counts as not shown, so optional parts can be passed without a check of their own.
bool Shown(const GameObject* g) { return g && g->activeInHierarchy() && !g->destroyed(); }

// The absolute value keeps sizes positive for an object mirrored by a negative x scale; y is not
// looked at.
float Scale(const GameObject& g) { return std::fabs(g.LossyScale().x); }

}  // namespace

void HomeShipDrawer::DrawTyped(const GameManager& gm, DrawContext& ctx) const {
    if (!gm.topBay || !gm.bottomBay) return;
    ImVec2 top = ctx.map.Apply(gm.topBay->Point()), bottom = ctx.map.Apply(gm.bottomBay->Point());
    ImVec2 c{(top.x + bottom.x) * 0.5f, (top.y + bottom.y) * 0.5f};
    // The whole distance between the bays serves as the radius around their midpoint, leaving half
    // a span of room beyond each bay: bays at x = 100 and 300 give a disc from 0 to 400.
    float span = std::hypot(top.x - bottom.x, top.y - bottom.y);
    if (!ctx.OnScreen(c, span)) return;
    StationArt::HomeShip(ctx.list, top, bottom, ctx.time, ctx.alpha);
}

void MiningStationDrawer::DrawTyped(const MiningStation& s, DrawContext& ctx) const {
    if (!Shown(s.station)) return;
    ImVec2 c = ctx.map.Apply(s.station->WorldPosition());
    float r = ctx.map.Length(kRadius * Scale(*s.station));
    // Twice the radius leaves room for what is drawn around the body; under half a pixel the
    // station is skipped, impact spark included.
    if (!ctx.OnScreen(c, r * 2) || r < 0.5f) return;
    float heat = mathf::Clamp01(s.currentPercentage);
    StationArt::Station(ctx.list, c, r, float(ctx.time) * 12, heat, ctx.time, ctx.alpha);
    if (Shown(s.impactMarker) && heat > 0.02f) {
        ImVec2 ic = ctx.map.Apply(s.impactMarker->WorldPosition());
        // The spark is sized by the marker's own scale, not by the station's.
        float ir = ctx.map.Length(0.3f * Scale(*s.impactMarker));
        StationArt::Impact(ctx.list, ic, ir, s.impactMarker->WorldRotation(), palette::kLaser, ctx.alpha);
    }
}

void LaserLineDrawer::DrawTyped(const LaserLine& laser, DrawContext& ctx) const {
    if (laser.points.size() < 2 || laser.width <= 0) return;
    const GameObject& g = laser.gameObject();
    std::vector<ImVec2> pts;
    // The bounds start inside out, so the first point sets both corners.
    ImVec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (Vec3 p : laser.points) {
        ImVec2 q = ctx.map.Apply(g.TransformPoint(p));
        pts.push_back(q);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    ImVec2 mid{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
    // OnScreen tests the disc's bounding square, so half the longer side covers the whole path.
    // Points (0, 0) and (100, 40) give the middle (50, 20) and radius 58, of which 8 is margin for
    // the beam's width.
    if (!ctx.OnScreen(mid, std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f + 8)) return;
    // The station's beam burns warm; the ships' beams are cool.
    const MiningStation* station = ctx.scene ? ctx.scene->Instance<MiningStation>() : nullptr;
    // The station's beam is told apart by address; without a scene or a station every beam gets
    // the ships' colour.
    Color col = station && station->laser == &laser ? palette::kLaser : palette::kShipLaser;
    // The beam's width is its glow; the hot core is a third of it.
    float w = std::max(1.0f, ctx.map.Length(laser.width));
    int n = int(pts.size());
    {
        // This guard lives until the closing brace, so it spans the two translucent strokes but
        // not the core.
        shapes::NoAntiAlias plain(ctx.list);
        ctx.list->AddPolyline(pts.data(), n, ToU32(WithAlpha(col, 0.18f), ctx.alpha), 0, w);
        ctx.list->AddPolyline(pts.data(), n, ToU32(WithAlpha(col, 0.5f), ctx.alpha), 0, w * 0.45f);
    }
    // At w = 20 the strokes are 20, 9 and 3.2 pixels wide; the core never gets thinner than one
    // pixel.
    ctx.list->AddPolyline(pts.data(), n, ToU32(Mix(col, Color::White(), 0.7f), ctx.alpha), 0, std::max(1.0f, w * 0.16f));
}

void MiningShipDrawer::DrawTyped(const MiningShip& ship, DrawContext& ctx) const {
    const GameObject& g = ship.gameObject();
    if (ship.index < 0) return;
    ImVec2 c = ctx.map.Apply(g.WorldPosition());
    float len = ctx.map.Length(kLength * Scale(g));
    if (!ctx.OnScreen(c, len) || len < 1) return;
    ShipLook look;
    // Without a sprite book, or for a sprite it does not know, the default ShipLook is drawn.
    if (const ShipLook* known = ctx.sprites ? ctx.sprites->Ship(ship.shipSprite) : nullptr) look = *known;
    // Full thrust while travelling either way, a trace while mining, none in other states.
    float thrust = ship.state == ShipState::ToMine || ship.state == ShipState::ToDock ? 1.0f
                   : ship.state == ShipState::Mining                                  ? 0.15f
                                                                                      : 0.0f;
    ShipArt::Draw(ctx.list, c, len, g.WorldRotation(), look.shape, look.hull, ctx.alpha, thrust);
    if (ship.state == ShipState::Mining && Shown(ship.laserImpact)) {
        ImVec2 ic = ctx.map.Apply(ship.laserImpact->WorldPosition());
        StationArt::Impact(ctx.list, ic, len * 0.22f, ship.laserImpact->WorldRotation(), palette::kShipLaser, ctx.alpha);
    }
}

void OutpostDrawer::DrawTyped(const Outpost& o, DrawContext& ctx) const {
    const GameObject& g = o.gameObject();
    // An outpost without a hub object is drawn at its own position and scale.
    const GameObject& hub = o.hub ? *o.hub : g;
    ImVec2 c = ctx.map.Apply(hub.WorldPosition());
    float r = ctx.map.Length(kHubRadius * Scale(hub));
    // Pads, their arms and the augments lie outside the hub's radius, so the visibility test uses
    // a wider disc.
    float reach = r * 4;
    if (ctx.OnScreen(c, reach) && r >= 0.5f) {
        // Docking pads: lit where the slot holds a ship.
        for (size_t i = 0; i < o.dockingPoints.size() && i < o.miningShips.size(); ++i) {
            const GameObject* p = o.dockingPoints[i];
            if (!p) continue;
            ImVec2 pc = ctx.map.Apply(p->WorldPosition());
            // Pad i belongs to slot i, and the loop stops at the shorter list, so both indexes are
            // valid. Zero is a ship like any other; only a negative value means an empty slot.
            bool used = o.miningShips[i] >= 0;
            float pr = std::max(1.0f, r * 0.16f);
            ImU32 pad = ToU32(used ? palette::kCool : Color{0.3f, 0.35f, 0.45f, 0.8f}, ctx.alpha);
            if (r < 14) {  // far away: a dot per pad is all that shows
                ctx.list->AddRectFilled({pc.x - pr, pc.y - pr}, {pc.x + pr, pc.y + pr}, pad);
                continue;
            }
            ctx.list->AddLine(c, pc, ToU32({0.35f, 0.42f, 0.55f, used ? 0.7f : 0.3f}, ctx.alpha), std::max(1.0f, r * 0.05f));
            ctx.list->AddCircleFilled(pc, pr, pad, 10);
        }
        StationArt::OutpostHub(ctx.list, c, r, hub.WorldRotation(), o.GetCurrentlyMining(), ctx.time, ctx.alpha);
        // Fitted augments circle the hub as small gems in their tier's colour.
        const ColourHelper* colours = ctx.scene ? ctx.scene->Instance<ColourHelper>() : nullptr;
        for (int i = 0; i < Outpost::kAugmentSlots; ++i) {
            const Augment* a = o.GetAugment(i);
            if (!a) continue;
            // Slots sit 72 degrees apart and turn 20 degrees a second, one lap in 18 seconds: at
            // time 3, slot 0 is at 60 degrees and slot 1 at 132. An empty slot leaves its gap. The
            // sine is subtracted below because output y grows downwards.
            float deg = float(ctx.time) * 20 + 72.0f * float(i);
            ImVec2 ac{c.x + std::cos(deg * kDeg2Rad) * r * 1.35f, c.y - std::sin(deg * kDeg2Rad) * r * 1.35f};
            Color col = colours ? colours->GetTierColour(a->augmentTier) : palette::kGem;
            float ar = std::max(1.5f, r * 0.18f);
            // Top, right, bottom, left: the corners must follow the outline for the convex fill.
            ImVec2 d[4] = {{ac.x, ac.y - ar}, {ac.x + ar * 0.7f, ac.y}, {ac.x, ac.y + ar}, {ac.x - ar * 0.7f, ac.y}};
            ctx.list->AddConvexPolyFilled(d, 4, ToU32(col, ctx.alpha));
        }
    }
    // Tested apart from the hub, since the cargo ship can be in view while the hub is not.
    if (Shown(o.cargoShip)) {
        ImVec2 sc = ctx.map.Apply(o.cargoShip->WorldPosition());
        float len = ctx.map.Length(kCargoLength * Scale(*o.cargoShip));
        if (ctx.OnScreen(sc, len))
            ShipArt::Draw(ctx.list, sc, len, o.cargoShip->WorldRotation(), "cargo", {0.85f, 0.78f, 0.6f, 1}, ctx.alpha, 1);
    }
}

void ScannerSweepDrawer::DrawTyped(const ScannerSweep& s, DrawContext& ctx) const {
    if (!Shown(s.drone)) return;
    float scale = Scale(*s.drone);
    if (scale <= 0.01f) return;
    ImVec2 c = ctx.map.Apply(s.drone->WorldPosition());
    float r = ctx.map.Length(kDroneRadius * scale);
    ImVec2 rock = ctx.map.Apply(s.gameObject().WorldPosition());
    // A fan of scanning light from the drone to the rock.
    float dx = rock.x - c.x, dy = rock.y - c.y, d = std::hypot(dx, dy);
    // Skipping short distances also keeps the divisions by d away from zero.
    if (d > 1) {
        float nx = -dy / d, ny = dx / d;
        // The fan's half width pulses between 0.6 and 1 times 0.28 d: at d = 100, from 16.8 to 28
        // pixels.
        float half = d * 0.28f * (0.8f + 0.2f * float(std::sin(ctx.time * 6)));
        ImVec2 a{rock.x + nx * half, rock.y + ny * half}, b{rock.x - nx * half, rock.y - ny * half};
        ctx.list->AddTriangleFilled(c, a, b, ToU32(WithAlpha(palette::kCool, 0.12f), ctx.alpha));
        ctx.list->AddLine(c, a, ToU32(WithAlpha(palette::kCool, 0.35f), ctx.alpha), 1);
        ctx.list->AddLine(c, b, ToU32(WithAlpha(palette::kCool, 0.35f), ctx.alpha), 1);
    }
    // Drawn last so that the drone covers the tip of its fan.
    StationArt::Drone(ctx.list, c, r, s.drone->WorldRotation(), ctx.time, ctx.alpha);
}

}  // namespace drift
