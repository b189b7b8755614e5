/*
 * Adds up soft glows on the CPU in a float buffer, converts the sums to ARGB pixels and uploads
 * them as one texture. Bake needs no renderer; For wraps it and repeats it only when the renderer
 * or the key changes. The covered rectangle is set by For along with the texture, so min() and
 * max() are to be read after that call.
 */
#include "frontend/GalaxyBackdrop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "frontend/Palette.h"

namespace drift {

namespace {

// Sums, not a finished colour: r, g and b are already multiplied by their weights, and a is the
// total weight, which may exceed 1.
struct Light {
    float r = 0, g = 0, b = 0, a = 0;
};

// A soft round glow like the sprite the stars use: weight exp(-6 d^2) over its radius.
void Splat(std::vector<Light>& buf, int size, float cx, float cy, float radius, Color c) {
    if (radius <= 0 || c.a <= 0) return;
    // Clipped to the buffer. A glow wholly outside leaves the first index above the last, so the
    // loops do not run.
    const int x0 = std::max(0, int(cx - radius)), x1 = std::min(size - 1, int(cx + radius) + 1);
    const int y0 = std::max(0, int(cy - radius)), y1 = std::min(size - 1, int(cy + radius) + 1);
    const float inv = 1 / (radius * radius);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            float d2 = (dx * dx + dy * dy) * inv;
            if (d2 >= 1) continue;
            // The second, narrower term makes a bright point: the weight is 1.6 times c.a at the
            // centre and about 0.0025 times at the rim, so the cut at d2 = 1 leaves no visible
            // edge.
            float w = c.a * (std::exp(-d2 * 6.0f) + 0.6f * std::exp(-d2 * 40.0f));
            Light& l = buf[size_t(y) * size_t(size) + size_t(x)];
            l.r += c.r * w, l.g += c.g * w, l.b += c.b * w, l.a += w;
        }
}

uint32_t Pack(const Light& l) {
    // Stacked translucent glows: coverage grows towards 1, colour is their weighted mix.
    float alpha = 1 - std::exp(-l.a);
    // Dividing by the weight gives straight colour again, and an untouched pixel stays transparent
    // black. A weight of 1 gives alpha 0.632, stored as 161.
    float k = l.a > 0 ? 1 / l.a : 0;
    auto c = [](float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return c(alpha) << 24 | c(l.r * k) << 16 | c(l.g * k) << 8 | c(l.b * k);
}

}  // namespace

GalaxyBackdrop::Pixels GalaxyBackdrop::Bake(const GalaxyLayout& layout, int size) {
    Pixels p;
    p.size = std::max(size, 1);
    // Starts at three core radii because the widest core glow below reaches that far. With the
    // farthest dust 500 units out and 12 in size, reach is 512, and 1024 pixels make one per unit.
    float reach = layout.coreRadius * 3;
    for (const auto& d : layout.dust) reach = std::max(reach, (d.position - layout.core).Length() + d.size);
    p.min = layout.core - Vec2{reach, reach};
    p.max = layout.core + Vec2{reach, reach};
    const float scale = float(p.size) / (2 * reach);  // pixels per world unit
    std::vector<Light> buf(size_t(p.size) * size_t(p.size));
    // World y points up while rows run down, hence max.y minus y.
    auto px = [&](Vec2 w) { return Vec2{(w.x - p.min.x) * scale, (p.max.y - w.y) * scale}; };
    for (const auto& d : layout.dust) {
        Vec2 c = px(d.position);
        Splat(buf, p.size, c.x, c.y, std::max(d.size * scale, 1.0f), d.colour);
    }
    // The core: a wide warm glow, a brighter one, and a near-white heart.
    Vec2 core = px(layout.core);
    const float r = layout.coreRadius * scale;
    Splat(buf, p.size, core.x, core.y, r * 3.0f, WithAlpha(layout.coreColour, 0.22f));
    Splat(buf, p.size, core.x, core.y, r * 1.4f, WithAlpha(layout.coreColour, 0.45f));
    Splat(buf, p.size, core.x, core.y, r * 0.45f, {1, 0.97f, 0.9f, 0.9f});
    p.argb.resize(buf.size());
    std::transform(buf.begin(), buf.end(), p.argb.begin(), Pack);
    return p;
}

// The renderer must still exist here, as SDL frees a renderer's textures together with it.
GalaxyBackdrop::~GalaxyBackdrop() { Release(); }

void GalaxyBackdrop::Release() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

SDL_Texture* GalaxyBackdrop::For(SDL_Renderer* renderer, const GalaxyLayout& layout, uint64_t key) {
    if (!renderer) return nullptr;
    // tried_ also remembers a failure: the null texture is returned again without baking on every
    // frame.
    if (renderer == renderer_ && key == key_ && tried_) return texture_;
    Release();
    renderer_ = renderer, key_ = key, tried_ = true;
    Pixels p = Bake(layout);
    min_ = p.min, max_ = p.max;
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.size, p.size);
    if (!texture_) return nullptr;
    SDL_UpdateTexture(texture_, nullptr, p.argb.data(), p.size * 4);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    return texture_;
}

}  // namespace drift
