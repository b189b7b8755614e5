#include "frontend/GameIcon.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "field/AsteroidTemplate.h"
#include "frontend/ImGuiContextScope.h"
#include "frontend/ImGuiSdlRenderer.h"
#include "frontend/OffscreenTarget.h"
#include "frontend/Palette.h"
#include "frontend/RockArt.h"
#include "frontend/ShipArt.h"
#include "frontend/Shapes.h"
#include "frontend/StationArt.h"

namespace drift {

namespace {

// Drawn four times larger and averaged down: smooth edges at every size.
constexpr int kSupersample = 4;
// The tile's corner radius as a share of the picture.
constexpr float kCorner = 0.2f;
// Below this size the picture is the small one: fewer, larger things.
constexpr int kSmallBelow = 48;

// Large pictures keep a thin margin round the tile, as the theme's icons do; small ones use every pixel.
float Margin(int size) { return size < kSmallBelow ? 0.0f : 0.04f; }

// A fixed seed: the same rock in every build and at every size.
constexpr uint32_t kRockSeed = 11;

struct Layout {
    ImVec2 rock;
    float rockRadius;
    ImVec2 station;
    float stationRadius;
    float laserWidth;
    bool small;  // the station's core and the laser's spark drawn larger
    bool stars, skiff, rim;
};

// The station's wings reach 1.67 of its radius above and below it: kept inside the tile.
Layout LayoutFor(int size) {
    if (size < kSmallBelow) return {{0.38f, 0.63f}, 0.34f, {0.71f, 0.27f}, 0.14f, 0.075f, true, false, false, false};
    return {{0.40f, 0.61f}, 0.29f, {0.72f, 0.30f}, 0.125f, 0.05f, false, true, size >= 64, true};
}

}  // namespace

void GameIcon::Draw(ImDrawList* dl, int size, float scale) {
    const float px = float(size) * scale;  // one unit of the layout in output pixels
    auto at = [px](float x, float y) { return ImVec2{x * px, y * px}; };
    const Layout l = LayoutFor(size);
    const float m = Margin(size);

    // Deep space, lighter towards the top, with a blue haze behind the station.
    dl->AddRectFilledMultiColor(at(0, 0), at(1, 1), ToU32({0.09f, 0.13f, 0.28f, 1}), ToU32({0.07f, 0.10f, 0.24f, 1}),
                                ToU32({0.015f, 0.02f, 0.06f, 1}), ToU32({0.02f, 0.03f, 0.08f, 1}));
    shapes::RadialDisc(dl, at(0.74f, 0.24f), 0.55f * px, ToU32({0.28f, 0.42f, 0.95f, 0.42f}),
                       ToU32({0.28f, 0.42f, 0.95f, 0}));
    if (l.stars) {
        static constexpr float kStars[][3] = {{0.16f, 0.14f, 1.0f},  {0.30f, 0.24f, 0.6f}, {0.46f, 0.10f, 0.8f},
                                              {0.90f, 0.52f, 0.7f},  {0.12f, 0.40f, 0.5f}, {0.58f, 0.20f, 0.5f},
                                              {0.86f, 0.88f, 0.9f},  {0.22f, 0.90f, 0.6f}, {0.93f, 0.10f, 0.6f},
                                              {0.70f, 0.94f, 0.5f}};
        for (const auto& s : kStars) {
            const float r = std::max(0.6f * scale, 0.005f * px * s[2]);
            dl->AddCircleFilled(at(s[0], s[1]), r, ToU32({0.85f, 0.9f, 1, 0.45f + 0.5f * s[2]}), 10);
        }
    }

    // The rock, lit from the upper left as in the field, a little brighter to stand out from the dark.
    AsteroidTemplate::Look look;
    look.baseColour = {0.56f, 0.44f, 0.35f, 1};
    look.lumps = 7;
    look.craters = 3;
    look.roughness = 0.28f;
    RockArt::Draw(dl, at(l.rock.x, l.rock.y), l.rockRadius * px, 15, look, kRockSeed, 1, 1.15f);

    // The station's laser meets the rock where it faces the station.
    const float dx = l.station.x - l.rock.x, dy = l.station.y - l.rock.y, d = std::hypot(dx, dy);
    const ImVec2 hit = at(l.rock.x + dx / d * l.rockRadius * 0.78f, l.rock.y + dy / d * l.rockRadius * 0.78f);
    const ImVec2 from = at(l.station.x, l.station.y);
    dl->AddLine(from, hit, ToU32(WithAlpha(palette::kLaser, 0.45f)), l.laserWidth * px);
    dl->AddLine(from, hit, ToU32(Mix(palette::kLaser, Color::White(), 0.45f)), l.laserWidth * 0.4f * px);

    if (l.skiff) {
        // A skiff mining the rock's far side with its own cool laser, from its nose.
        const float sx = 0.80f, sy = 0.80f, length = 0.15f;
        const float hx = l.rock.x + 0.18f, hy = l.rock.y + 0.16f, span = std::hypot(hx - sx, hy - sy);
        const float ux = (hx - sx) / span, uy = (hy - sy) / span;
        const float heading = std::atan2(-ux, -uy) / kDeg2Rad;  // 0 = nose up, counter-clockwise as seen
        dl->AddLine(at(sx + ux * length * 0.4f, sy + uy * length * 0.4f), at(hx, hy),
                    ToU32(WithAlpha(palette::kShipLaser, 0.8f)), 0.012f * px);
        StationArt::Impact(dl, at(hx, hy), 0.03f * px, 20, palette::kShipLaser);
        ShipArt::Draw(dl, at(sx, sy), length * px, heading, "skiff", {0.60f, 0.66f, 0.72f, 1}, 1, 0.8f);
    }

    StationArt::Impact(dl, hit, (l.small ? 0.1f : 0.07f) * px, 22, palette::kLaser);
    StationArt::Station(dl, from, l.stationRadius * px, 20, 1, 0);
    if (l.small) {
        // A few pixels across, the station's dome would average to a dull pink: its hot core drawn larger.
        const float r = l.stationRadius * px;
        shapes::RadialDisc(dl, from, r * 0.75f, ToU32(WithAlpha(palette::kLaser, 0.9f)), ToU32(WithAlpha(palette::kLaser, 0)));
        dl->AddCircleFilled(from, r * 0.3f, ToU32(Mix(palette::kLaser, Color::White(), 0.55f)), 16);
    }

    if (l.rim) {
        // A faint rim so the tile holds together on a dark panel.
        const float w = std::max(1.0f * scale, 0.01f * px), inset = m * px + w * 0.5f;
        dl->AddRect({inset, inset}, {px - inset, px - inset}, ToU32({0.55f, 0.68f, 1, 0.35f}),
                    (kCorner - m) * px, 0, w);
    }
}

float GameIcon::TileCoverage(float x, float y, int size) {
    const float s = float(size), m = Margin(size) * s, r = (kCorner - Margin(size)) * s;
    // Signed distance to the rounded square, in pixels: negative inside.
    const float hx = s * 0.5f - m, cx = std::abs(x - s * 0.5f) - (hx - r), cy = std::abs(y - s * 0.5f) - (hx - r);
    const float outside = std::hypot(std::max(cx, 0.0f), std::max(cy, 0.0f));
    const float dist = outside + std::min(std::max(cx, cy), 0.0f) - r;
    return std::clamp(0.5f - dist, 0.0f, 1.0f);
}

std::vector<uint8_t> GameIcon::Render(int size) {
    if (size < 1 || size > 4096) throw std::runtime_error("icon size " + std::to_string(size) + " is out of range");
    const int big = size * kSupersample;
    OffscreenTarget target(big, big);
    SDL_Renderer* renderer = target.renderer();
    ImGuiContextScope context;
    ImGuiSdlRenderer backend(renderer);
    if (!backend.CreateFontTexture()) throw std::runtime_error(std::string("icon font texture: ") + SDL_GetError());
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {float(big), float(big)};
    io.DeltaTime = 1.0f / 60;
    ImGui::NewFrame();

    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 4, 5, 15, 255);
    SDL_RenderClear(renderer);
    ImDrawList list(ImGui::GetDrawListSharedData());
    ImGuiSdlRenderer::StartList(list, big, big);
    Draw(&list, size, float(kSupersample));
    backend.RenderList(list, big, big);
    ImGui::EndFrame();

    const std::vector<uint8_t> drawn = target.ReadRgba();
    std::vector<uint8_t> out(size_t(size) * size_t(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int sum[3] = {0, 0, 0};
            for (int sy = 0; sy < kSupersample; ++sy)
                for (int sx = 0; sx < kSupersample; ++sx) {
                    const uint8_t* p = &drawn[(size_t(y * kSupersample + sy) * size_t(big) + size_t(x * kSupersample + sx)) * 4];
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                }
            uint8_t* o = &out[(size_t(y) * size_t(size) + size_t(x)) * 4];
            for (int c = 0; c < 3; ++c) o[c] = uint8_t(sum[c] / (kSupersample * kSupersample));
            o[3] = uint8_t(std::lround(255 * TileCoverage(float(x) + 0.5f, float(y) + 0.5f, size)));
        }
    return out;
}

}  // namespace drift
