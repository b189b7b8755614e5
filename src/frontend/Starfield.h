#pragma once
// The space behind the field: a dark gradient with nebula clouds, baked once per output size into
// one texture (copied each frame without blending, the cheapest full-screen draw there is), and
// three layers of stars drawn as small sprites that move with the camera at different rates
// (parallax) and shrink a little as it zooms out. The sky is generated with a fixed seed, so every
// run shows the same one.
#include <imgui.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace drift {

class Camera;

class Starfield {
public:
    explicit Starfield(SDL_Renderer* renderer);
    ~Starfield();
    Starfield(const Starfield&) = delete;
    Starfield& operator=(const Starfield&) = delete;

    // The baked gradient and clouds, straight onto the target.
    void DrawBackdrop(int width, int height);
    // The stars, into a draw list (the star sprite is its own texture).
    void DrawStars(ImDrawList* dl, int width, int height, const Camera* camera) const;
    // The soft round sprite the stars are made of; other drawers use it for dots and glows.
    ImTextureID softDot() const { return static_cast<ImTextureID>(sprite_); }
    // The sprite's pixels (0xAARRGGBB, white with alpha), square, spriteSize() on a side.
    const std::vector<uint32_t>& softDotPixels() const { return spritePixels_; }
    static int spriteSize();

private:
    struct Star {
        float x, y;  // 0..1 across the layer's tile
        float size;  // pixels at the reference height of 960
        ImU32 colour;
    };
    void Bake(int width, int height);
    SDL_Renderer* renderer_;
    SDL_Texture* backdrop_ = nullptr;
    SDL_Texture* sprite_ = nullptr;
    std::vector<uint32_t> spritePixels_;
    int bakedW_ = 0, bakedH_ = 0;
    std::array<std::vector<Star>, 3> layers_;
};

}  // namespace drift
