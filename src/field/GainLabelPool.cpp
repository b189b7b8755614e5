/*
 * Hands out gain labels, oldest idle one first, and builds a new one only when none is idle. A
 * label in use is not tracked here, so the taker must return it, and only once, or the queue would
 * hold it twice.
 */
#include "field/GainLabelPool.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"

namespace drift {

Text* GainLabelPool::Take(Scene& scene) {
    if (!idle.empty()) {
        Text* label = idle.front();
        idle.pop_front();
        label->gameObject().SetActive(true);
        label->gameObject().SetAsLastSibling();
        return label;
    }
    if (!labelTemplate) return nullptr;
    GameObject* made = scene.Instantiate(labelTemplate, parent);
    if (!made) return nullptr;
    Text* label = made->GetComponentInChildren<Text>(true);
    if (!label) {
        scene.log().Error("Gain label template has no Text");
        scene.Destroy(made);
    }
    return label;
}

void GainLabelPool::Return(Text* label) {
    label->gameObject().SetActive(false);
    idle.push_back(label);
}

}  // namespace drift
