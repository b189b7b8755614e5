#pragma once
// The soft blur behind open screens: the field is drawn into a texture, which is then shown with a
// downscaled copy of itself (linear filtering at an eighth of the size is a cheap, smooth blur)
// faded in by the blur amount. Once the blur all but hides the field (kWhole), the sharp field is
// not needed: it is drawn straight at a quarter of the size, a sixteenth of the pixels, and only every
// kSmallEvery frames (the blurred field moves little; the small picture is shown again in between).
struct SDL_Renderer;
struct SDL_Texture;

namespace drift {

class BlurPass {
public:
    explicit BlurPass(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~BlurPass();
    BlurPass(const BlurPass&) = delete;
    BlurPass& operator=(const BlurPass&) = delete;

    // From this amount on the sharp field shows through by at most 1 %.
    static constexpr float kWhole = 0.99f;
    static constexpr int kSmallEvery = 3;

    // Redirects drawing into the field texture for `amount` (0..1) of blur; false (drawing stays
    // direct) when the renderer cannot.
    bool Begin(int width, int height, float amount);
    // Back to the previous target, drawing the field with Begin's amount of blur over it.
    void End();
    // Whether this frame's field is drawn at a quarter of the size.
    bool small() const { return small_; }
    // False when Begin kept the last small field for this frame: draw no field before End.
    bool drawField() const { return !reuse_; }
    // Ends a frame that kept the last small field without showing it (the last frame stands).
    void Drop() { active_ = false; }
    // A frame drawn without the blur: the kept small field is out of date.
    void Forget() { smallKept_ = false; }

private:
    bool Ensure(int width, int height);
    void Release();
    SDL_Renderer* renderer_;
    SDL_Texture* field_ = nullptr;
    SDL_Texture* quarter_ = nullptr;
    SDL_Texture* eighth_ = nullptr;
    SDL_Texture* previous_ = nullptr;
    int width_ = 0, height_ = 0;
    float amount_ = 0;
    bool active_ = false;
    bool small_ = false;
    bool reuse_ = false;
    bool smallKept_ = false;  // eighth_ holds the last small field
    int sinceDrawn_ = 0;
};

}  // namespace drift
