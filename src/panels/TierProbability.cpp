#include "panels/TierProbability.h"

#include <cmath>
#include <string>

#include "core/TierHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"

namespace drift {

void TierProbability::Setup(double share) {
    const double percent = std::floor(share * 100);
    const bool shown = percent > 0;
    if (panel) panel->SetActive(shown);
    if (shown && label) label->SetText(std::to_string(int(percent)) + "% " + TierHelper::GetName(tier));
}

}  // namespace drift
