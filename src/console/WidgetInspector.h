#pragma once
// What the `ui` and `click` commands see of the interface: the object at a path of names from a
// root, its widgets' readable state, and a press as a player makes it.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace drift {

class GameObject;
class Scene;

class WidgetInspector {
public:
    // The object at "Root/Child/..." or a ConsoleError naming the first name that is missing.
    static GameObject& Resolve(Scene& scene, std::string_view command, std::string_view path);

    // "active" (in the hierarchy), "activeSelf", "children" (names), and per widget present:
    // Text "text"; Button/Toggle/Slider "interactable" (usable by a player now); Toggle "isOn";
    // Image "fill", "sprite"; Slider "value"; "color" [r, g, b, a] of the Image, else of the Text;
    // and for an object with a RectTransform "at" [x, y], its centre in the canvas pixels `tap` takes
    // (a world-anchored element through the main camera).
    static nlohmann::json Describe(const GameObject& obj);

    // Presses the Button or Toggle on obj via its Click(). Throws ConsoleError when the object is
    // not active in the hierarchy, has neither widget, or is not interactable. Returns the reply
    // fields ("isOn" after a toggle's click).
    static nlohmann::json Click(GameObject& obj, std::string_view command, std::string_view path);
};

}  // namespace drift
