/*
 * Finds the RectTransform by a fresh component lookup on each call, without caching it.
 */
#include "platform/widgets/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace drift {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

}  // namespace drift
