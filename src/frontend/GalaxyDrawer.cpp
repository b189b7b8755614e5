/*
 * Paints the galaxy map back to front: dust and core, lanes, stars, the home marker, then names.
 * DrawTyped makes a Painter for a single call, which holds the transform from layout units to
 * output pixels; what lasts between frames is the baked backdrop kept by the drawer. Positions go
 * through At and lengths through Px, and small things get a minimum size in pixels so that they
 * survive zooming out. Names are placed greedily, each accepted one blocking those after it.
 */
#include "frontend/GalaxyDrawer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "frontend/DrawContext.h"
#include "frontend/FontSet.h"
#include "frontend/Palette.h"
#include "frontend/Shapes.h"
#include "platform/engine/GameObject.h"

namespace drift {

namespace {

// The comparisons are strict, so boxes that merely touch do not overlap.
struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

void Glow(DrawContext& ctx, ImVec2 c, float r, ImU32 colour) {
    ctx.list->AddImage(ctx.softDot, {c.x - r, c.y - r}, {c.x + r, c.y + r}, {0, 0}, {1, 1}, colour);
}

class Painter {
public:
    // Keeps references to the galaxy and the context, so it must not outlive the call. ppu_ is
    // computed from scale_, which therefore has to stay declared before it. unit_ scales sizes
    // with the output height: 1 at 960 pixels, 1.5 at 1440.
    Painter(const GalaxyMap& galaxy, DrawContext& ctx)
        : g_(galaxy.layout()), caption_(galaxy.content.homeCaption), ctx_(ctx), origin_(galaxy.gameObject().WorldPosition().xy()),
          scale_(std::fabs(galaxy.gameObject().LossyScale().x)), ppu_(ctx.PixelScale() * scale_),
          unit_(ctx.view ? float(ctx.view->height()) / 960.0f : 1.0f) {}

    void Draw(GalaxyBackdrop& backdrop, uint64_t key) {
        if (SDL_Texture* baked = backdrop.For(ctx_.renderer, g_, key)) {
            DrawBaked(baked, backdrop.min(), backdrop.max());
        } else if (ctx_.softDot) {
            // Pushed once for the whole group, so that AddImage finds its texture already set and
            // the glows can share a draw command.
            ctx_.list->PushTextureID(ctx_.softDot);
            Core();
            Dust();
            ctx_.list->PopTextureID();
        }
        Lanes();
        if (ctx_.softDot) {
            ctx_.list->PushTextureID(ctx_.softDot);
            Stars();
            ctx_.list->PopTextureID();
        }
        Home();
        Labels();
    }

private:
    // The scale is the absolute x scale applied to both axes, so a negative or uneven object scale
    // neither mirrors nor stretches the map.
    ImVec2 At(Vec2 local) const { return ctx_.map.Apply(origin_ + local * scale_); }
    float Px(float units) const { return units * ppu_; }
    float Alpha() const { return ctx_.alpha; }

    // Only the part on screen: zoomed in, the picture is many times the output's size, and SDL's
    // software renderer fills a textured quad whole before clipping it.
    void DrawBaked(SDL_Texture* baked, Vec2 min, Vec2 max) {
        Vec2 lo = min, hi = max;
        if (ctx_.view) {
            // The inverse of At: takes an output pixel back to layout space. The corners are then
            // sorted with min and max, so the direction of the y axis does not matter.
            auto world = [&](float x, float y) { return (ctx_.map.Invert({x, y}) - origin_) / scale_; };
            Vec2 a = world(0, float(ctx_.view->height())), b = world(float(ctx_.view->width()), 0);
            lo = {std::max(lo.x, std::min(a.x, b.x)), std::max(lo.y, std::min(a.y, b.y))};
            hi = {std::min(hi.x, std::max(a.x, b.x)), std::min(hi.y, std::max(a.y, b.y))};
            // None of the picture is on screen.
            if (lo.x >= hi.x || lo.y >= hi.y) return;
        }
        const Vec2 span = max - min;
        // v counts down from max.y because the picture's first row is its top. For a picture from
        // -500 to 500 of which -100 to 100 is visible, both coordinates run from 0.4 to 0.6.
        const ImVec2 uv0{(lo.x - min.x) / span.x, (max.y - hi.y) / span.y};
        const ImVec2 uv1{(hi.x - min.x) / span.x, (max.y - lo.y) / span.y};
        ImTextureID id = static_cast<ImTextureID>(baked);
        ctx_.list->PushTextureID(id);
        ctx_.list->AddImage(id, At({lo.x, hi.y}), At({hi.x, lo.y}), uv0, uv1, ToU32(Color::White(), Alpha()));
        ctx_.list->PopTextureID();
    }

    // The radii and alphas repeat those of GalaxyBackdrop::Bake, so change them together or the
    // core will look different when no texture can be made.
    void Core() {
        ImVec2 c = At(g_.core);
        float r = Px(g_.coreRadius);
        Glow(ctx_, c, r * 3.0f, ToU32(g_.coreColour, 0.22f * Alpha()));
        Glow(ctx_, c, r * 1.4f, ToU32(g_.coreColour, 0.45f * Alpha()));
        Glow(ctx_, c, r * 0.45f, ToU32({1, 0.97f, 0.9f, 1}, 0.9f * Alpha()));
    }

    void Dust() {
        for (const auto& d : g_.dust) {
            ImVec2 c = At(d.position);
            float r = std::max(Px(d.size), 2.0f);
            if (!ctx_.OnScreen(c, r)) continue;
            Glow(ctx_, c, r, ToU32(d.colour, Alpha()));
        }
    }

    void Lanes() {
        const ImU32 colour = ToU32({0.55f, 0.65f, 1.0f, 1}, 0.16f * Alpha());
        const float width = std::max(1.0f, unit_);
        for (const auto& lane : g_.lanes) {
            // The indices are not checked, so every lane of the layout must name existing systems.
            ImVec2 a = At(g_.systems[size_t(lane.from)].position), b = At(g_.systems[size_t(lane.to)].position);
            ImVec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
            // Tests the circle around the lane's middle, so a lane that crosses the screen with
            // both ends outside is still drawn. A lane spanning 30 by 40 pixels has a radius of
            // 25.
            if (!ctx_.OnScreen(mid, std::hypot(a.x - b.x, a.y - b.y) / 2)) continue;
            ctx_.list->AddLine(a, b, colour, width);
        }
    }

    // A star's glow and bright centre, at least a few pixels across at any zoom, twinkling a little.
    float StarRadius(const GalaxyLayout::StarSystem& s) const { return std::max(Px(s.size), 2.2f * unit_); }

    void Stars() {
        const float t = float(ctx_.time);
        for (size_t i = 0; i < g_.systems.size(); ++i) {
            const auto& s = g_.systems[i];
            // Left to Home, which draws it with its ring.
            if (s.home) continue;
            ImVec2 c = At(s.position);
            float r = StarRadius(s);
            if (!ctx_.OnScreen(c, r * 3)) continue;
            // Swings between 0.7 and 1 in about 4.8 seconds. The index shifts the phase, so
            // neighbours in the list do not pulse together.
            float twinkle = 0.85f + 0.15f * std::sin(t * 1.3f + float(i) * 2.1f);
            Glow(ctx_, c, r * 3.0f, ToU32(s.colour, 0.35f * twinkle * Alpha()));
            Glow(ctx_, c, r * 1.1f, ToU32(Mix(s.colour, Color::White(), 0.6f), twinkle * Alpha()));
        }
    }

    void Home() {
        const auto* home = g_.Home();
        if (!home) return;
        ImVec2 c = At(home->position);
        // The same minimum is used twice in HomeLabel to find the ring; all three must agree, or
        // the name and the reserved box drift from the marker.
        float r = std::max(Px(home->size), 3.0f * unit_);
        if (!ctx_.OnScreen(c, r * 8)) return;
        Glow(ctx_, c, r * 4, ToU32(home->colour, 0.45f * Alpha()));
        ctx_.list->AddCircleFilled(c, r * 0.8f, ToU32(Mix(home->colour, Color::White(), 0.5f), Alpha()), 16);
        float ring = 13 * unit_ + r;
        ctx_.list->AddCircle(c, ring, ToU32(home->colour, 0.95f * Alpha()), 40, 2.2f * unit_);
        // A slow pulse going out from the ring, so the eye finds home at once.
        float p = float(std::fmod(ctx_.time * 0.6, 1.0));
        // p goes from 0 to 1 in about 1.7 seconds, while the circle grows from the ring to 2.4
        // times its radius and fades from 0.7 to nothing.
        ctx_.list->AddCircle(c, ring * (1 + 1.4f * p), ToU32(home->colour, (1 - p) * 0.7f * Alpha()), 48,
                             1.6f * unit_);
    }

    void Labels() {
        if (!ctx_.fonts || !ctx_.view) return;
        std::vector<Box> placed;
        const auto* home = g_.Home();
        // Placed first so that no other name can take its room.
        if (home) HomeLabel(*home, placed);
        std::vector<size_t> order(g_.systems.size());
        std::iota(order.begin(), order.end(), size_t(0));
        // Larger systems choose first. The stable sort keeps equal sizes in layout order, so the
        // same names win each frame and labels do not flicker.
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return g_.systems[a].size > g_.systems[b].size; });
        const FontChoice f = ctx_.fonts->Pick(12.5f * unit_, false);
        if (!f.font) return;
        int shown = 0;
        for (size_t i : order) {
            const auto& s = g_.systems[i];
            if (s.home || shown >= GalaxyDrawer::kMaxLabels) continue;
            ImVec2 c = At(s.position);
            // Radius 0: the star's centre itself must be on screen, not just its glow.
            if (!ctx_.OnScreen(c, 0)) continue;
            const char* text = s.name.c_str();
            ImVec2 size = f.font->CalcTextSizeA(f.size, FLT_MAX, 0, text);
            float x = c.x + StarRadius(s) + 4 * unit_, y = c.y - size.y / 2;
            Box box{x - 2, y - 2, x + size.x + 2, y + size.y + 2};
            // A name that would be cut off is dropped. The left edge is not tested, since the text
            // starts to the right of a visible star.
            if (box.x1 > float(ctx_.view->width()) || box.y0 < 0 || box.y1 > float(ctx_.view->height())) continue;
            if (std::any_of(placed.begin(), placed.end(), [&](const Box& b) { return b.Overlaps(box); })) continue;
            placed.push_back(box);
            ++shown;
            ctx_.list->AddText(f.font, f.size, {x + 1, y + 1}, ToU32(palette::kTextShadow, Alpha()), text);
            ctx_.list->AddText(f.font, f.size, {x, y}, ToU32({0.80f, 0.84f, 0.96f, 1}, 0.85f * Alpha()), text);
        }
    }

    void HomeLabel(const GalaxyLayout::StarSystem& home, std::vector<Box>& placed) {
        const FontChoice name = ctx_.fonts->Pick(17 * unit_, true);
        const FontChoice caption = ctx_.fonts->Pick(12 * unit_, true);
        // Without either font nothing is reserved, and other names may use the space.
        if (!name.font || !caption.font) return;
        ImVec2 c = At(home.position);
        // Ring radius plus a gap: with unit_ 1 and a small home system, 13 + 3 + 8 puts the name
        // 24 pixels below the centre.
        float below = c.y + 13 * unit_ + std::max(Px(home.size), 3.0f * unit_) + 8 * unit_;
        ImVec2 nameSize = name.font->CalcTextSizeA(name.size, FLT_MAX, 0, home.name.c_str());
        const std::string& cap = caption_;
        ImVec2 capSize = caption.font->CalcTextSizeA(caption.size, FLT_MAX, 0, cap.c_str());
        ImVec2 np{c.x - nameSize.x / 2, below};
        ImVec2 cp{c.x - capSize.x / 2, below + nameSize.y};
        ctx_.list->AddText(name.font, name.size, {np.x + 1, np.y + 1}, ToU32(palette::kTextShadow, Alpha()), home.name.c_str());
        ctx_.list->AddText(name.font, name.size, np, ToU32(home.colour, Alpha()), home.name.c_str());
        if (!cap.empty())
            ctx_.list->AddText(caption.font, caption.size, cp, ToU32({1, 1, 1, 1}, 0.75f * Alpha()), cap.c_str());
        // Half the wider of the two lines plus a margin, so one box covers name and caption.
        float w = std::max(nameSize.x, capSize.x) / 2 + 4;
        placed.push_back({c.x - w, below - 2, c.x + w, below + nameSize.y + capSize.y + 2});
        // Keep other names off the home marker itself.
        float ring = 13 * unit_ + std::max(Px(home.size), 3.0f * unit_);
        placed.push_back({c.x - ring, c.y - ring, c.x + ring, c.y + ring});
    }

    const GalaxyLayout& g_;
    const std::string& caption_;
    DrawContext& ctx_;
    Vec2 origin_;
    float scale_, ppu_, unit_;
};

}  // namespace

void GalaxyDrawer::DrawTyped(const GalaxyMap& galaxy, DrawContext& ctx) const {
    if (galaxy.layout().systems.empty()) return;
    // The map object, its layout's generation and its seed name the baked picture's content.
    const uint64_t key = uint64_t(reinterpret_cast<uintptr_t>(&galaxy)) * 1000003u ^
                         uint64_t(uint32_t(galaxy.generation())) << 32 ^ uint64_t(uint32_t(galaxy.content.seed));
    // Moving or zooming the map changes only the Painter's transform, not the key, so the picture
    // is not baked again for it.
    Painter(galaxy, ctx).Draw(backdrop_, key);
}

}  // namespace drift
