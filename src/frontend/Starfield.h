#pragma once
// The space behind the field: a dark gradient, slow nebula clouds and three layers of stars that
// move with the camera at different rates (parallax) and shrink a little as it zooms out. The
// textures are generated once, with a fixed seed, so every run shows the same sky.
#include <array>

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

    void Draw(int width, int height, const Camera* camera) const;

private:
    void DrawLayer(SDL_Texture* tex, int width, int height, float tilePx, float offX, float offY, unsigned char alpha) const;
    SDL_Renderer* renderer_;
    std::array<SDL_Texture*, 3> stars_{};
    SDL_Texture* nebula_ = nullptr;
};

}  // namespace drift
