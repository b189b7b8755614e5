/*
 * Paints the sky in two parts: an opaque backdrop of a gradient with clouds, and three layers of
 * stars that shift with the camera. The constructor makes the star sprite and the star lists once,
 * while DrawBackdrop bakes its texture when first needed and again when the output size changes.
 * DrawStars only reads what the constructor made. Fixed seeds drive the random numbers, so the sky
 * is the same on each run. The textures belong to the renderer passed in, so this object should be
 * destroyed before it.
 */
#include "frontend/Starfield.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <utility>

#include "frontend/Palette.h"
#include "platform/engine/Camera.h"

namespace drift {

namespace {

constexpr int kSprite = 32;
// How much of the camera's movement each layer follows, far to near: a move worth 100 pixels
// shifts them by 3, 10 and 25.
constexpr float kParallax[3] = {0.03f, 0.1f, 0.25f};
constexpr int kCount[3] = {520, 170, 60};  // per tile (the tile is a little larger than the output)
constexpr float kSize[3] = {2.2f, 3.2f, 4.6f};

// A small repeatable generator whose state wraps at 32 bits. Adding, removing or reordering calls
// to Next changes everything drawn from that seed afterwards.
struct Lcg {
    uint32_t s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
        return float(s >> 8) / float(1 << 24);
    }
};

uint32_t PackArgb(float r, float g, float b) {
    // Clamps first, then adds a half to round: 0.5 becomes 128.
    auto c = [](float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return 0xFF000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}

struct Blob {
    float x, y, radius;  // fractions of the output height
    Color c;
};

std::vector<Blob> Clouds() {
    Lcg rng{0xBADA55};
    const Color tones[] = {{0.30f, 0.18f, 0.55f, 1}, {0.10f, 0.30f, 0.55f, 1}, {0.08f, 0.42f, 0.48f, 1},
                           {0.45f, 0.16f, 0.40f, 1}};
    std::vector<Blob> blobs;
    for (int i = 0; i < 12; ++i)
        blobs.push_back({rng.Next() * 0.6f, rng.Next(), 0.12f + 0.25f * rng.Next(), tones[i % 4]});
    return blobs;
}

}  // namespace

int Starfield::spriteSize() { return kSprite; }

Starfield::Starfield(SDL_Renderer* renderer) : renderer_(renderer) {
    // One soft round sprite for every star.
    std::vector<uint32_t> px(kSprite * kSprite);
    for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) {
            float dx = (float(x) + 0.5f) / kSprite * 2 - 1, dy = (float(y) + 0.5f) / kSprite * 2 - 1;
            float d2 = dx * dx + dy * dy;
            // A wide halo plus a tight core. Their sum reaches about 1.6 near the middle, so the
            // clamp leaves a small solid centre.
            float a = std::exp(-d2 * 6.0f) + 0.6f * std::exp(-d2 * 40.0f);
            uint32_t alpha = uint32_t(std::clamp(a, 0.0f, 1.0f) * 255);
            // The sprite is white and only its alpha varies, so each star's own colour can tint
            // it.
            px[size_t(y * kSprite + x)] = (alpha << 24) | 0x00FFFFFFu;
        }
    sprite_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSprite, kSprite);
    if (sprite_) {
        SDL_UpdateTexture(sprite_, nullptr, px.data(), kSprite * 4);
        SDL_SetTextureBlendMode(sprite_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(sprite_, SDL_ScaleModeLinear);
        spritePixels_ = std::move(px);
    }
    for (int layer = 0; layer < 3; ++layer) {
        // Each layer has its own seed, so changing the count of one leaves the others as they
        // were.
        Lcg rng{uint32_t(0xC0FFEE + layer * 7919)};
        for (int i = 0; i < kCount[layer]; ++i) {
            float x = rng.Next(), y = rng.Next();
            // The product of two random numbers leans towards small values, which makes dim stars
            // common and bright ones rare.
            float bright = 0.35f + 0.65f * rng.Next() * rng.Next() + 0.1f * float(layer);
            float hue = rng.Next();
            Color c = hue < 0.2f ? Color{1, 0.86f, 0.7f, 1} : hue < 0.45f ? Color{0.72f, 0.82f, 1, 1} : Color{1, 1, 1, 1};
            float size = kSize[layer] * (0.6f + 0.5f * rng.Next()) * (rng.Next() < 0.04f ? 1.8f : 1.0f);
            layers_[size_t(layer)].push_back({x, y, size, ToU32(c, std::min(bright, 1.0f))});
        }
    }
}

Starfield::~Starfield() {
    if (backdrop_) SDL_DestroyTexture(backdrop_);
    if (sprite_) SDL_DestroyTexture(sprite_);
}

void Starfield::Bake(int width, int height) {
    if (backdrop_) SDL_DestroyTexture(backdrop_);
    backdrop_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    // Recorded even if creation failed; DrawBackdrop also tests for the null texture and so tries
    // again on its next call.
    bakedW_ = width, bakedH_ = height;
    if (!backdrop_) return;
    // The clouds are smooth: worked out at a quarter of the size and filtered up.
    const int qw = width / 4 + 2, qh = height / 4 + 2;
    std::vector<Color> low(size_t(qw * qh));
    const std::vector<Blob> blobs = Clouds();
    const float h = float(height);
    for (int y = 0; y < qh; ++y)
        for (int x = 0; x < qw; ++x) {
            float px = float(x * 4) / h, py = float(y * 4) / h;
            Color sum{0, 0, 0, 0};
            for (const Blob& b : blobs) {
                // Turns the blob's x from a fraction of the width into units of height, the same
                // as px, so blobs stay round at any aspect ratio.
                float dx = px - b.x * float(width) / h, dy = py - b.y;
                float v = std::exp(-(dx * dx + dy * dy) / (b.radius * b.radius)) * 0.5f;
                sum = {sum.r + b.c.r * v, sum.g + b.c.g * v, sum.b + b.c.b * v, sum.a + v};
            }
            low[size_t(y * qw + x)] = sum;
        }
    std::vector<uint32_t> px(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        float t = float(y) / float(std::max(height - 1, 1));
        Color base = Mix(palette::kSpaceTop, palette::kSpaceBottom, t);
        float fy = float(y) / 4;
        int y0 = int(fy);
        float wy = fy - float(y0);
        for (int x = 0; x < width; ++x) {
            float fx = float(x) / 4;
            int x0 = int(fx);
            float wx = fx - float(x0);
            auto at = [&](int xx, int yy) { return low[size_t(std::min(yy, qh - 1) * qw + std::min(xx, qw - 1))]; };
            Color a = Mix(at(x0, y0), at(x0 + 1, y0), wx), b = Mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), wx);
            Color cloud = Mix(a, b, wy);
            float k = std::min(cloud.a, 1.0f) * 0.45f;
            // Dividing by the summed weight turns the total back into an average tone, and the
            // test avoids dividing by zero. The weight itself sets the strength k, at most 0.45.
            float inv = cloud.a > 0 ? 1 / cloud.a : 0;
            px[size_t(y) * size_t(width) + size_t(x)] =
                PackArgb(base.r + (cloud.r * inv - base.r) * k, base.g + (cloud.g * inv - base.g) * k,
                         base.b + (cloud.b * inv - base.b) * k);
        }
    }
    SDL_UpdateTexture(backdrop_, nullptr, px.data(), width * 4);
    SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
    // Copied one texel to one pixel: nearest gives the same pixels as linear, and a software GL
    // (llvmpipe) fetches one texel a pixel instead of four.
    SDL_SetTextureScaleMode(backdrop_, SDL_ScaleModeNearest);
}

void Starfield::DrawBackdrop(int width, int height) {
    if (width != bakedW_ || height != bakedH_ || !backdrop_) Bake(width, height);
    if (backdrop_) SDL_RenderCopy(renderer_, backdrop_, nullptr, nullptr);
}

void Starfield::DrawStars(ImDrawList* dl, int width, int height, const Camera* camera) const {
    if (!sprite_) return;
    Vec3 pos = camera ? camera->Position() : Vec3{};
    float size = camera ? std::max(camera->orthographicSize, 0.01f) : 5.0f;
    // Pixels per world unit, as the orthographic size is half the view's height: 960 pixels at
    // size 5 give 96.
    const float ppu = float(height) / (2 * size);
    const float unit = float(height) / 960.0f;
    // Stars keep their size at the usual zooms and shrink gently in the wide views.
    const float zoom = std::clamp(std::pow(8.0f / size, 0.2f), 0.55f, 1.3f);
    const float tile = float(std::max(width, height)) * 1.05f;
    dl->PushTextureID(static_cast<ImTextureID>(sprite_));
    for (int layer = 0; layer < 3; ++layer) {
        // World y points up and screen y down, hence the opposite signs.
        float offX = -pos.x * ppu * kParallax[layer], offY = pos.y * ppu * kParallax[layer];
        for (const Star& s : layers_[size_t(layer)]) {
            float x = std::fmod(s.x * tile + offX, tile), y = std::fmod(s.y * tile + offY, tile);
            // fmod keeps the sign of its input, so negative results are moved up by one tile.
            if (x < 0) x += tile;
            if (y < 0) y += tile;
            float r = s.size * unit * zoom;
            // After wrapping, x and y are not negative, so only the right and bottom edges need a
            // test.
            if (x - r > float(width) || y - r > float(height)) continue;
            dl->AddImage(static_cast<ImTextureID>(sprite_), {x - r, y - r}, {x + r, y + r}, {0, 0}, {1, 1}, s.colour);
        }
    }
    dl->PopTextureID();
}

}  // namespace drift
