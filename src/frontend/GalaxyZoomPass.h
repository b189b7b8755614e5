#pragma once
// The galaxy transition's picture: the secondary camera draws its layers (the galaxy) into a picture
// of its own, the main camera draws the field into another, and the two are put together: the field
// with a faint zoom ghost of itself while the camera rushes, and the galaxy faded in over it by the
// transition's amount. Both cameras look from the same place at the same size, so the home system
// of the galaxy lands on the field it replaces.
//
// Pictures are identified to the game by image ids (SecondaryRender hands them to the effect); each
// camera keeps one picture, reused every frame and freed with the pass.
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace drift {

class Camera;

class GalaxyZoomPass {
public:
    explicit GalaxyZoomPass(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GalaxyZoomPass();
    GalaxyZoomPass(const GalaxyZoomPass&) = delete;
    GalaxyZoomPass& operator=(const GalaxyZoomPass&) = delete;

    // Redirects drawing into camera's picture; its image id, or 0 (drawing stays direct) when the
    // renderer cannot. End it with EndPicture.
    uint64_t BeginPicture(const Camera* camera, int width, int height);
    void EndPicture();

    // Redirects drawing into the frame picture; false (drawing stays direct) when the renderer cannot.
    bool BeginFrame(int width, int height);
    // Back to the previous target: the frame, blended with the picture of `image` by amount (0..1).
    // An image this pass did not make (0 among them) leaves the plain frame.
    void EndFrame(float amount, uint64_t image);

    // How strongly the view rushes at amount: none at either end, most halfway.
    static float Rush(float amount);

private:
    struct Picture {
        const Camera* camera;
        SDL_Texture* texture;
        int width, height;
    };
    SDL_Texture* Target(int width, int height) const;
    SDL_Texture* Image(uint64_t id) const;
    SDL_Renderer* renderer_;
    std::vector<Picture> pictures_;
    SDL_Texture* frame_ = nullptr;
    int frameW_ = 0, frameH_ = 0;
    SDL_Texture* previous_ = nullptr;
    bool active_ = false;
};

}  // namespace drift
