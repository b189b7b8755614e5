/*
 * Finds interface objects by path, reports what their widgets show and presses them for the
 * console. A command first turns its path into an object with Resolve, then passes that object to
 * Describe or Click. Describe only reads, and converts positions to canvas pixels through
 * CanvasCentre. Click checks the conditions a player's press would meet before it touches the
 * widget, and each failed check throws a ConsoleError with its own reason.
 */
#include "console/WidgetInspector.h"

#include "console/ConsoleError.h"
#include "console/ConsoleType.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/WidgetHit.h"
#include "ui/input/ViewMapping.h"

namespace drift {

namespace {

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Objects marked destroyed can still be in the list and are passed over. Among siblings of the
// same name the first live one wins.
GameObject* Child(const GameObject& parent, std::string_view name) {
    for (auto& ch : parent.children())
        if (!ch->destroyed() && ch->name() == name) return ch.get();
    return nullptr;
}

GameObject* Root(const Scene& scene, std::string_view name) {
    for (auto& r : scene.Roots())
        if (!r->destroyed() && r->name() == name) return r.get();
    return nullptr;
}

// The centre of a widget in canvas reference pixels, as the console's pointer sees the screen: screen
// canvases (roots with a RectTransform) are in canvas pixels already; world-anchored interface is in
// world units, seen through the main camera.
Vec2 CanvasCentre(const GameObject& obj, const RectTransform& rt) {
    // The root decides which space applies, not the object itself: a widget under a world object
    // has a RectTransform too, yet its rectangle is in world units.
    const GameObject* root = &obj;
    while (root->parent()) root = root->parent();
    const Vec2 centre = rt.WorldRect().center();
    if (root->GetComponent<RectTransform>()) return centre;
    // The camera's viewport is the canvas the console lays out (CanvasFit), one output pixel each.
    const Camera* camera = obj.scene().Instance<Camera>();
    // Without a camera the reference size stands in for the viewport, so the mapping still has
    // dimensions to work with.
    const Vec2 canvas = camera ? camera->viewport : ViewMapping::kReference;
    const ViewMapping view(int(canvas.x), int(canvas.y));
    // Two steps: the world mapping takes the centre to output pixels, then the inverse of the
    // canvas mapping takes those back to canvas pixels.
    return view.canvas().Invert(view.World(camera).Apply(centre));
}

}  // namespace

// Scene::Find does the normal lookup; the walk after it serves the error message. For
// "Canvas/HUD/Shop" without a HUD, `click` reports: click: no object "HUD" under "Canvas".
GameObject& WidgetInspector::Resolve(Scene& scene, std::string_view command, std::string_view path) {
    std::string prefix = std::string(command) + ": ";
    if (path.empty()) throw ConsoleError(prefix + "the path is empty");
    if (GameObject* found = scene.Find(path)) return *found;
    // Not there: walk the path to name the first name that is missing.
    GameObject* obj = nullptr;
    std::string walked;
    size_t start = 0;
    while (true) {
        // No further slash means this is the last name, which then runs to the end of the path. A
        // doubled slash yields an empty name, which is looked up like any other.
        size_t slash = path.find('/', start);
        std::string_view name =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        obj = obj ? Child(*obj, name) : Root(scene, name);
        if (!obj) {
            // Nothing walked yet means the first name failed, so the message speaks of the roots
            // instead of a parent.
            std::string where = walked.empty() ? "among the roots" : "under " + Quoted(walked);
            throw ConsoleError(prefix + "no object " + Quoted(name) + " " + where);
        }
        walked += (walked.empty() ? "" : "/") + std::string(name);
        // The walk matched every name although Find did not, so its result is returned. This also
        // ends the loop when nothing is missing.
        if (slash == std::string_view::npos) return *obj;
        start = slash + 1;
    }
}

nlohmann::json WidgetInspector::Describe(const GameObject& obj) {
    nlohmann::json out = nlohmann::json::object();
    out["active"] = obj.activeInHierarchy();
    out["activeSelf"] = obj.activeSelf();
    nlohmann::json children = nlohmann::json::array();
    for (auto& ch : obj.children())
        if (!ch->destroyed()) children.push_back(ch->name());
    out["children"] = children;

    const Text* text = obj.GetComponent<Text>();
    const Image* image = obj.GetComponent<Image>();
    if (text) out["text"] = text->text;
    if (image) {
        out["fill"] = JsonReply::Number(image->FillAmount());
        out["sprite"] = image->sprite;
    }
    // The outer test guarantees that one of the two exists, so the pointer picked here is not
    // null. An Image takes precedence when both are present.
    if (image || text) out["color"] = ConsoleType<Color>::ToJson(image ? image->color : text->color);
    if (auto* slider = obj.GetComponent<Slider>()) out["value"] = JsonReply::Number(slider->value());
    if (auto* toggle = obj.GetComponent<Toggle>()) out["isOn"] = toggle->isOn;
    // Asked through the shared base Selectable, so no separate lookup per widget kind is needed.
    if (auto* selectable = obj.GetComponent<Selectable>()) out["interactable"] = selectable->IsInteractable();
    if (auto* rt = obj.GetComponent<RectTransform>()) {
        const Vec2 at = CanvasCentre(obj, *rt);
        out["at"] = {JsonReply::Number(at.x), JsonReply::Number(at.y)};
    }
    return out;
}

// Besides the cases named in the header, it also throws when the widget component is disabled,
// when the row is scrolled out of view and when the widget itself refuses the press.
nlohmann::json WidgetInspector::Click(GameObject& obj, std::string_view command, std::string_view path) {
    std::string prefix = std::string(command) + ": " + Quoted(path);
    if (!obj.activeInHierarchy()) throw ConsoleError(prefix + " is not active");
    Button* button = obj.GetComponent<Button>();
    // A Button takes precedence: with both on one object the Toggle is ignored, and the reply then
    // has no "isOn".
    Toggle* toggle = button ? nullptr : obj.GetComponent<Toggle>();
    if (!button && !toggle) throw ConsoleError(prefix + " has no Button or Toggle");
    Selectable& widget = button ? static_cast<Selectable&>(*button) : *toggle;
    if (!widget.isActiveAndEnabled())
        throw ConsoleError(prefix + " has its " + std::string(button ? "Button" : "Toggle") + " disabled");
    if (!widget.IsInteractable()) throw ConsoleError(prefix + " is not interactable");
    // A player cannot reach a row scrolled out of its list.
    if (const ScrollView* list = WidgetHit::HiddenBy(obj))
        throw ConsoleError(prefix + " is outside the visible area of its scroll view " + Quoted(list->gameObject().Path()));
    bool pressed = button ? button->Click() : toggle->Click();
    if (!pressed) throw ConsoleError(prefix + " refused the press");
    nlohmann::json fields = nlohmann::json::object();
    // Read after the click, so the reply carries the new state.
    if (toggle) fields["isOn"] = toggle->isOn;
    return fields;
}

}  // namespace drift
