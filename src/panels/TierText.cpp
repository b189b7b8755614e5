/*
 * Turns a share into a bar width and a percentage label.
 */
#include "panels/TierText.h"

#include <string>

#include "core/TierHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"

namespace drift {

void TierText::Setup(double share) {
    // Set before the label test, so the width needs no label.
    flexibleWidth = float(share * 100);
    if (!label) return;
    label->SetText(std::to_string(TierHelper::SharePercent(share)) + "%");
    label->gameObject().SetActive(share > 0);
}

}  // namespace drift
