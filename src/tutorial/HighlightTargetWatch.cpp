/*
 * Tells the highlight screen to drop this object as it is destroyed.
 */
#include "tutorial/HighlightTargetWatch.h"

#include "platform/engine/Scene.h"
#include "tutorial/UIFogTest.h"

namespace drift {

void HighlightTargetWatch::OnDestroy() {
    // The highlight screen may already be gone, for instance while the scene is torn down.
    if (UIFogTest* fog = scene().StoredInstance<UIFogTest>(); fog && !fog->destroyed()) fog->ForgetTarget(&gameObject());
}

}  // namespace drift
