#pragma once
// Small helpers the scene builder lays interface objects out with, in reference pixels of the
// 1080x1920 portrait canvas: positions are of the element's centre relative to its parent's centre,
// y up.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"

namespace drift {

class Button;
class Image;
class Text;
class UIScreen;

class UiFactory {
public:
    // One face of a two-state switch: the child's name, its colour and its word.
    struct SwitchFace {
        const char* name;
        Color colour;
        const char* text;
    };
    // The switch at a 960-wide row's right end and its two faces, both shown until the caller hides one.
    struct Switch {
        Button* button;
        GameObject* first;
        GameObject* second;
    };

    static GameObject* Node(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre, Vec2 size);
    // A node that fills its parent (less margin on every side).
    static GameObject* Fill(Scene& scene, GameObject* parent, const std::string& name, float margin = 0);
    static Text* Label(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre, Vec2 size,
                       float fontSize, const std::string& text = "");
    static Image* Picture(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre, Vec2 size,
                          Color colour, const std::string& sprite = "");
    // A coloured button with a centred "Label" child showing caption (none when caption is empty).
    static Button* MakeButton(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre, Vec2 size,
                              Color colour, const std::string& caption = "", float fontSize = 40);
    // A switch at the right end of a 960-wide row: a clear "Switch" button that takes the tap, over two
    // faces that only show its state.
    static Switch MakeSwitch(Scene& scene, GameObject* row, const SwitchFace& first,
                             const SwitchFace& second);
    // Dresses a full-canvas screen's own object: its backdrop, a "Title" label at the top and a
    // "CloseButton" that closes it. Returns the title label.
    static Text* ScreenFrame(Scene& scene, UIScreen* screen, const std::string& title);
};

}  // namespace drift
