#pragma once
// Put on the object the highlight screen follows: when the object goes, the highlight forgets it
// rather than follow a freed object.
#include "platform/engine/Component.h"

namespace drift {

class HighlightTargetWatch : public Component {
protected:
    void OnDestroy() override;
};

}  // namespace drift
