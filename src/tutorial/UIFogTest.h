#pragma once
// The highlight screen: darkens the whole screen except a breathing circular hole around the object
// the player should touch, and follows that object every frame (a field object through the main
// camera, or an interface object). Radii are in screen heights; 1.5 or more means no highlight, and
// then nothing is drawn. The front-end draws the darkening from highlightPoint and DrawnRadius().
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "tutorial/Highlight.h"

namespace drift {

class UIFogTest : public Component {
public:
    static constexpr float kNoHighlight = 1.5f;
    // The screen the point and radii refer to: the canvas's reference pixels, whatever the window.
    static constexpr Vec2 kCanvas{1080, 1920};
    static constexpr float kArrived = 0.001f;  // the hole has reached its radius

    static UIFogTest* Instance();

    float radius = 0.2f;  // the radius the hole eases toward
    float focusSpeed = 1;
    std::vector<Highlight> highlights;
    GameObject* currentTarget = nullptr;
    HighlightType mode = HighlightType::World;
    float currentRadius = 2;
    Vec3 highlightPoint{};  // screen heights, the screen's centre at (0.5, 0.5)
    float aspectRatio = 1;

    void ShowHighlight(const std::string& id);
    void ShowCustomHighlight(GameObject* target, float rad, HighlightType highlightType);
    void Hide();

    // Whether the darkening is drawn this frame, and the radius it is drawn with (the hole breathes
    // by 0.005 around currentRadius).
    bool Drawn() const { return currentRadius < kNoHighlight; }
    float DrawnRadius(double seconds) const;
    Vec2 ScreenSize() const;
    // highlightPoint back in screen pixels.
    Vec2 HighlightPixel() const;

    void AddHighlight(const Highlight& h);
    const Highlight* FindHighlight(const std::string& id) const;
    // Called by the target's watcher when the target is destroyed.
    void ForgetTarget(const GameObject* target);

protected:
    void Awake() override;
    void Update() override;

private:
    void SetTarget(GameObject* target);
    void UpdatePoint();
    // The target in canvas pixels from the bottom left.
    Vec2 TargetPixel() const;
    std::unordered_map<std::string, size_t> highlightDictionary_;
};

}  // namespace drift
