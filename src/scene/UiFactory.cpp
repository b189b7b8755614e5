/*
 * Creates interface objects from a few common pieces. Node is the base: Label, Picture and
 * MakeButton each put their widgets on one, and MakeSwitch and ScreenFrame are assembled from
 * those three. The helpers keep no state, and the objects they create belong to the scene, so the
 * returned pointers are only for further setup.
 */
#include "scene/UiFactory.h"

#include "platform/widgets/Animator.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/UIScreen.h"

namespace drift {

GameObject* UiFactory::Node(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
    return RectTransform::CreateChild(scene, parent, name, centre, size);
}

GameObject* UiFactory::Fill(Scene& scene, GameObject* parent, const std::string& name, float margin) {
    GameObject* g = scene.CreateObject(name, parent);
    // The margin counts twice because it comes off both sides: a margin of 20 makes the node 40
    // narrower and 40 lower than its parent.
    g->AddComponent<RectTransform>()->StretchToParent({-2 * margin, -2 * margin});
    return g;
}

Text* UiFactory::Label(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre, Vec2 size,
                       float fontSize, const std::string& text) {
    Text* t = Node(scene, parent, name, centre, size)->AddComponent<Text>();
    t->fontSize = fontSize;
    // Text lets taps through, so a caption lying over a button doesn't take the tap meant for it.
    t->raycastTarget = false;
    t->SetText(text);
    return t;
}

Image* UiFactory::Picture(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre, Vec2 size,
                          Color colour, const std::string& sprite) {
    Image* image = Node(scene, parent, name, centre, size)->AddComponent<Image>();
    image->color = colour;
    image->sprite = sprite;
    return image;
}

Button* UiFactory::MakeButton(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre, Vec2 size,
                              Color colour, const std::string& caption, float fontSize) {
    GameObject* g = Node(scene, parent, name, centre, size);
    // The background stays a raycast target even when its colour is fully clear, which is how
    // invisible tap areas are made.
    Image* background = g->AddComponent<Image>();
    background->color = colour;
    Button* b = g->AddComponent<Button>();
    b->targetGraphic = background;
    if (!caption.empty()) Label(scene, g, "Label", {}, size, fontSize, caption);
    return b;
}

UiFactory::Switch UiFactory::MakeSwitch(Scene& scene, GameObject* row, const SwitchFace& first,
                                        const SwitchFace& second) {
    // Centred at 330 and 220 wide, the switch ends at x = 440, 40 inside the right edge of a
    // 960-wide row (480).
    Button* button = MakeButton(scene, row, "Switch", {330, 0}, {220, 100}, {0, 0, 0, 0});
    const auto face = [&](const SwitchFace& f) {
        Image* back = Picture(scene, &button->gameObject(), f.name, {}, {220, 100}, f.colour, "panel");
        // The faces lie exactly over the button's own image; if they took raycasts, they would
        // cover the area that is meant to be tapped.
        back->raycastTarget = false;
        Label(scene, &back->gameObject(), "Label", {}, {220, 90}, 46, f.text)->raycastTarget = false;
        return &back->gameObject();
    };
    GameObject* a = face(first);
    GameObject* b = face(second);
    return {button, a, b};
}

Text* UiFactory::ScreenFrame(Scene& scene, UIScreen* screen, const std::string& title) {
    constexpr Color kScreenColour{0.07f, 0.09f, 0.14f, 0.97f};
    constexpr Color kCloseColour{0.70f, 0.20f, 0.20f, 1};
    // Comes to 870, so the 110-high title spans 815 to 925 on a canvas whose top is at 960.
    constexpr float kTitleY = 1920.0f / 2 - 90;
    GameObject* root = &screen->gameObject();
    // A backdrop or animator the screen already has is kept. The title and close button have no
    // such check, so call this once for each screen.
    if (!root->GetComponent<Image>()) root->AddComponent<Image>()->color = kScreenColour;
    // The screen's show and hide (half a second each), played by its "Open" flag.
    if (!root->GetComponent<Animator>()) root->AddComponent<Animator>()->MapBool("Open", "Show", "Hide");
    Text* label = Label(scene, root, "Title", {0, kTitleY}, {700, 110}, 64, title);
    // Spans x = 400 to 520, which leaves 50 to the title's box and 20 to the canvas edge at 540.
    Button* close = MakeButton(scene, root, "CloseButton", {460, kTitleY}, {120, 110}, kCloseColour, "X", 56);
    // The button is a child of the screen's own object, so the captured pointer belongs to the
    // object it hangs from.
    close->AddListener([screen] { screen->Close(); });
    return label;
}

}  // namespace drift
