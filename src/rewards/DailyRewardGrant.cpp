/*
 * Pays one calendar grant by handing it to the scene object or event that can deliver its kind.
 * Apply checks for that receiver first; if it is absent, the grant is logged through Describe and
 * nothing is paid. The caller gets no result either way.
 */
#include "rewards/DailyRewardGrant.h"

#include <cstdio>

#include "core/CurrencyControllerStatics.h"
#include "platform/engine/Scene.h"
#include "rewards/CoinBurster.h"
#include "rewards/LuckyBoxManager.h"

namespace drift {

void DailyRewardGrant::Apply(Scene& scene, Vec2 from) const {
    switch (kind) {
        case Kind::Gems: {
            CoinBurster* burster = scene.Instance<CoinBurster>();
            if (!burster) {
                scene.log().Warning("Daily reward: no coin burster, " + Describe() + " not paid");
                return;
            }
            burster->NewBurst(CurrencyType::Diamonds, from, scene.random().Range(5, 8), amount);
            return;
        }
        case Kind::HoursOfGold: {
            auto& event = scene.Statics<CurrencyControllerStatics>().OnPayHoursOfGold;
            if (!event.HasHandlers()) {
                scene.log().Warning("Daily reward: no field to pay " + Describe());
                return;
            }
            event.Raise(float(amount));
            return;
        }
        case Kind::LuckyBox: {
            LuckyBoxManager* boxes = scene.Instance<LuckyBoxManager>();
            if (!boxes) {
                scene.log().Warning("Daily reward: no lucky-box manager, " + Describe() + " not given");
                return;
            }
            // The tier is held as a double like the other amounts, and the cast drops any
            // fraction: 3.0 opens tier 3.
            boxes->OpenMenu(int32_t(amount));
            return;
        }
    }
}

std::string DailyRewardGrant::Describe() const {
    const char* name = kind == Kind::Gems ? "gems" : kind == Kind::HoursOfGold ? "hoursOfGold" : "luckyBox";
    // %g drops trailing zeros, so 15.0 reads "gems 15"; it keeps six significant digits.
    char b[64];
    std::snprintf(b, sizeof b, "%s %g", name, amount);
    return b;
}

}  // namespace drift
