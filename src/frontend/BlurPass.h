#pragma once
// The soft blur behind open screens: the field is drawn into a texture, which is then shown with a
// downscaled copy of itself (linear filtering at an eighth of the size is a cheap, smooth blur)
// faded in by the blur amount.
struct SDL_Renderer;
struct SDL_Texture;

namespace drift {

class BlurPass {
public:
    explicit BlurPass(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~BlurPass();
    BlurPass(const BlurPass&) = delete;
    BlurPass& operator=(const BlurPass&) = delete;

    // Redirects drawing into the field texture; false (drawing stays direct) when the renderer cannot.
    bool Begin(int width, int height);
    // Back to the previous target, drawing the field with `amount` (0..1) of blur over it.
    void End(float amount);

private:
    bool Ensure(int width, int height);
    void Release();
    SDL_Renderer* renderer_;
    SDL_Texture* field_ = nullptr;
    SDL_Texture* quarter_ = nullptr;
    SDL_Texture* eighth_ = nullptr;
    SDL_Texture* previous_ = nullptr;
    int width_ = 0, height_ = 0;
    bool active_ = false;
};

}  // namespace drift
