/*
 * Prepares the input for the next frame: held keys stay held, and touches still down carry over
 * without movement.
 */
#include "platform/engine/Input.h"

#include <algorithm>

namespace drift {

void Input::EndFrame() {
    down_.clear();
    up_.clear();
    wheel_ = 0;
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

}  // namespace drift
