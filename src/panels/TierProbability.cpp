/*
 * Writes one tier's share as a percentage line, or hides the line.
 */
#include "panels/TierProbability.h"

#include <string>

#include "core/TierHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"

namespace drift {

void TierProbability::Setup(double share) {
    const int percent = TierHelper::SharePercent(share);
    const bool shown = percent > 0;
    if (panel) panel->SetActive(shown);
    // A hidden line keeps its old text until it is shown again.
    if (shown && label) label->SetText(std::to_string(percent) + "% " + TierHelper::GetName(tier));
}

}  // namespace drift
