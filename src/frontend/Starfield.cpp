#include "frontend/Starfield.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "frontend/Palette.h"
#include "platform/engine/Camera.h"

namespace drift {

namespace {

constexpr int kStarTex = 512;
constexpr int kNebulaTex = 256;
constexpr float kParallax[3] = {0.04f, 0.12f, 0.3f};
constexpr float kTile[3] = {0.55f, 0.7f, 0.85f};  // tile size relative to the output height
constexpr int kCount[3] = {420, 120, 40};

struct Lcg {
    uint32_t s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) / float(1 << 24);
    }
};

SDL_Texture* MakeTexture(SDL_Renderer* r, int size, const std::vector<uint32_t>& rgba) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, size, size);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, rgba.data(), size * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

uint32_t Pack(float r, float g, float b, float a) {
    auto c = [](float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return c(r) | (c(g) << 8) | (c(b) << 16) | (c(a) << 24);
}

// Stars as soft dots; distances wrap around the edges so the texture tiles without seams.
std::vector<uint32_t> StarPixels(int layer) {
    std::vector<float> r(kStarTex * kStarTex), g(r.size()), b(r.size()), a(r.size());
    Lcg rng{uint32_t(0xC0FFEE + layer * 7919)};
    for (int i = 0; i < kCount[layer]; ++i) {
        float x = rng.Next() * kStarTex, y = rng.Next() * kStarTex;
        float bright = 0.35f + 0.65f * rng.Next() * rng.Next() + 0.15f * float(layer);
        float hue = rng.Next();
        Color c = hue < 0.2f ? Color{1, 0.86f, 0.7f, 1} : hue < 0.45f ? Color{0.72f, 0.82f, 1, 1} : Color{1, 1, 1, 1};
        float radius = 0.6f + 0.35f * float(layer) + (rng.Next() < 0.04f ? 0.7f : 0);
        int reach = int(std::ceil(radius * 2.5f));
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                int px = (int(x) + dx + kStarTex) % kStarTex, py = (int(y) + dy + kStarTex) % kStarTex;
                float fx = float(int(x) + dx) + 0.5f - x, fy = float(int(y) + dy) + 0.5f - y;
                float d2 = (fx * fx + fy * fy) / (radius * radius);
                float v = bright * std::exp(-d2 * 1.6f);
                size_t k = size_t(py * kStarTex + px);
                a[k] = std::min(1.0f, a[k] + v);
                r[k] = std::max(r[k], c.r);
                g[k] = std::max(g[k], c.g);
                b[k] = std::max(b[k], c.b);
            }
    }
    std::vector<uint32_t> out(r.size());
    for (size_t k = 0; k < out.size(); ++k) out[k] = Pack(r[k], g[k], b[k], a[k]);
    return out;
}

std::vector<uint32_t> NebulaPixels() {
    struct Blob {
        float x, y, radius;
        Color c;
    };
    Lcg rng{0xBADA55};
    const Color tones[] = {{0.30f, 0.18f, 0.55f, 1}, {0.10f, 0.30f, 0.55f, 1}, {0.08f, 0.42f, 0.48f, 1},
                           {0.45f, 0.16f, 0.40f, 1}};
    std::vector<Blob> blobs;
    for (int i = 0; i < 14; ++i)
        blobs.push_back({rng.Next() * kNebulaTex, rng.Next() * kNebulaTex, (0.08f + 0.2f * rng.Next()) * kNebulaTex,
                         tones[i % 4]});
    std::vector<uint32_t> out(kNebulaTex * kNebulaTex);
    for (int y = 0; y < kNebulaTex; ++y)
        for (int x = 0; x < kNebulaTex; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (const Blob& bl : blobs) {
                float dx = std::fabs(float(x) - bl.x), dy = std::fabs(float(y) - bl.y);
                dx = std::min(dx, kNebulaTex - dx);
                dy = std::min(dy, kNebulaTex - dy);
                float v = std::exp(-(dx * dx + dy * dy) / (bl.radius * bl.radius)) * 0.55f;
                r += bl.c.r * v, g += bl.c.g * v, b += bl.c.b * v, a += v;
            }
            float k = a > 0 ? 1 / a : 0;
            out[size_t(y * kNebulaTex + x)] = Pack(r * k, g * k, b * k, std::min(a, 1.0f) * 0.5f);
        }
    return out;
}

}  // namespace

Starfield::Starfield(SDL_Renderer* renderer) : renderer_(renderer) {
    for (int i = 0; i < 3; ++i) stars_[size_t(i)] = MakeTexture(renderer_, kStarTex, StarPixels(i));
    nebula_ = MakeTexture(renderer_, kNebulaTex, NebulaPixels());
}

Starfield::~Starfield() {
    for (SDL_Texture* t : stars_)
        if (t) SDL_DestroyTexture(t);
    if (nebula_) SDL_DestroyTexture(nebula_);
}

void Starfield::DrawLayer(SDL_Texture* tex, int width, int height, float tilePx, float offX, float offY,
                          unsigned char alpha) const {
    if (!tex || tilePx < 8) return;
    SDL_SetTextureAlphaMod(tex, alpha);
    float x0 = std::fmod(offX, tilePx);
    float y0 = std::fmod(offY, tilePx);
    if (x0 > 0) x0 -= tilePx;
    if (y0 > 0) y0 -= tilePx;
    for (float y = y0; y < float(height); y += tilePx)
        for (float x = x0; x < float(width); x += tilePx) {
            SDL_FRect dst{x, y, tilePx + 0.5f, tilePx + 0.5f};
            SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        }
}

void Starfield::Draw(int width, int height, const Camera* camera) const {
    // Vertical gradient.
    SDL_Vertex quad[4];
    const Color top = palette::kSpaceTop, bottom = palette::kSpaceBottom;
    auto col = [](Color c) {
        return SDL_Color{Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), 255};
    };
    quad[0] = {{0, 0}, col(top), {0, 0}};
    quad[1] = {{float(width), 0}, col(top), {0, 0}};
    quad[2] = {{float(width), float(height)}, col(bottom), {0, 0}};
    quad[3] = {{0, float(height)}, col(bottom), {0, 0}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, quad, 4, idx, 6);

    Vec3 pos = camera ? camera->Position() : Vec3{};
    float size = camera ? std::max(camera->orthographicSize, 0.01f) : 5.0f;
    float ppu = float(height) / (2 * size);
    // Stars keep their pixel size at the usual zooms and shrink gently in the wide views.
    float zoomScale = std::clamp(std::pow(6.0f / size, 0.18f), 0.5f, 1.4f);
    float nebulaTile = float(height) * 1.6f * zoomScale;
    DrawLayer(nebula_, width, height, nebulaTile, -pos.x * ppu * 0.015f, pos.y * ppu * 0.015f, 200);
    for (int i = 0; i < 3; ++i) {
        float tile = float(height) * kTile[i] * zoomScale;
        float k = kParallax[i] * std::min(1.0f, 6.0f / size * 2);
        DrawLayer(stars_[size_t(i)], width, height, tile, -pos.x * ppu * k, pos.y * ppu * k, Uint8(170 + 40 * i));
    }
}

}  // namespace drift
