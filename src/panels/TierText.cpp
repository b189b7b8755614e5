#include "panels/TierText.h"

#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"

namespace drift {

void TierText::Setup(double share) {
    flexibleWidth = float(share * 100);
    if (!label) return;
    // Shares are whole hundredths held in binary (0.29 is 0.28999...); the nudge keeps floor on the
    // intended percent.
    label->SetText(std::to_string(int(std::floor(share * 100 + 1e-9))) + "%");
    label->gameObject().SetActive(share > 0);
}

}  // namespace drift
