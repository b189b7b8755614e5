#pragma once
// One thing a calendar day pays: gems (a gem burst), hours of the field's gold (paid by the field
// through the ledger's hours-of-gold event, as a gold burst) or a lucky box of a tier.
#include <cstdint>
#include <string>

#include "platform/engine/Math.h"

namespace drift {

class Scene;

struct DailyRewardGrant {
    enum class Kind : int32_t { Gems = 0, HoursOfGold = 1, LuckyBox = 2 };
    Kind kind = Kind::Gems;
    double amount = 0;  // gems, hours, or the box's tier number

    // Pays the grant in scene; bursts fly from `from` (canvas pixels). What the scene lacks to pay it
    // (no burster, no field, no box manager) is logged and paid as far as it can be.
    void Apply(Scene& scene, Vec2 from) const;
    // "gems 15", "hoursOfGold 2", "luckyBox 3": for the console and logs.
    std::string Describe() const;
};

}  // namespace drift
