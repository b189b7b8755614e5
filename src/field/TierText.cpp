#include "field/TierText.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace drift {

void TierText::Setup(double share) {
    // Shares are whole hundredths held in binary (0.29 is 0.28999...); the nudge keeps floor on the
    // intended percent.
    text = std::to_string(int(std::floor(share * 100 + 1e-9))) + "%";
    flexibleWidth = float(share * 100);
    if (textObject) textObject->SetActive(share > 0);
}

}  // namespace drift
