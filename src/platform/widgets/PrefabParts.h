#pragma once
// The pieces every row and tile prefab is built from: a label and a picture as a named child, neither
// catching the pointer (the row's button does).
#include "platform/engine/Math.h"
#include "platform/widgets/Text.h"

namespace drift {

class GameObject;
class Image;
class Scene;

struct PrefabParts {
    static Text* Label(Scene& scene, GameObject* parent, const char* name, Vec2 centre, Vec2 size,
                       float fontSize, TextAlignment alignment = TextAlignment::Center,
                       const char* text = "");
    // Keeps the sprite's aspect inside the size.
    static Image* Picture(Scene& scene, GameObject* parent, const char* name, Vec2 centre, Vec2 size,
                          Color colour = Color::White(), const char* sprite = "");
};

}  // namespace drift
