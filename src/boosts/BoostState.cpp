/*
 * Gives a BoostState its name as text.
 */
#include "boosts/BoostState.h"

namespace drift {

const char* BoostStateName(BoostState state) {
    switch (state) {
        case BoostState::Waiting:
            return "Waiting";
        case BoostState::Available:
            return "Available";
        case BoostState::Running:
            return "Running";
    }
    // Reached only by a number cast to the enum that matches no case.
    return "Waiting";
}

}  // namespace drift
