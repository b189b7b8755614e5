/*
 * Builds ready-made label and picture children: RectTransform::CreateChild makes the named, sized
 * object, then a Text or Image is added to it and filled in. Both turn raycastTarget off and
 * return the new component so the caller can adjust it further.
 */
#include "platform/widgets/PrefabParts.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace drift {

Text* PrefabParts::Label(Scene& scene, GameObject* parent, const char* name, Vec2 centre, Vec2 size,
                         float fontSize, TextAlignment alignment, const char* text) {
    Text* t = RectTransform::CreateChild(scene, parent, name, centre, size)->AddComponent<Text>();
    t->fontSize = fontSize;
    t->alignment = alignment;
    t->raycastTarget = false;
    // text must not be null, because SetText takes a std::string built from it.
    t->SetText(text);
    return t;
}

Image* PrefabParts::Picture(Scene& scene, GameObject* parent, const char* name, Vec2 centre, Vec2 size,
                            Color colour, const char* sprite) {
    Image* image = RectTransform::CreateChild(scene, parent, name, centre, size)->AddComponent<Image>();
    image->color = colour;
    image->sprite = sprite;
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

}  // namespace drift
