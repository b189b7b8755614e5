#pragma once
// One grant bound to a gem-shop offer or a redeem code in the content (data/gemshop.json,
// data/codes.json): gold worth hours of the field's income, gems, a lucky box, an augment, or a line
// on the message line. Gold and gems are paid through the scene's coin burst; the rest go to their
// managers (nothing happens in a scene without that manager).
#include <cstdint>
#include <string>
#include <vector>

#include "core/Tier.h"
#include "platform/engine/Math.h"
#include "rewards/AugmentEffect.h"

namespace drift {

class ContentReader;
class Scene;

struct RewardAction {
    enum class Kind : int32_t { AddGold = 0, AddGems = 1, LuckyBox = 2, AddAugment = 3, Message = 4 };

    Kind kind = Kind::AddGold;
    float hours = 0;                 // AddGold
    int32_t gems = 0;                // AddGems
    Tier tier = Tier::Common;        // LuckyBox, AddAugment
    AugmentEffect effect = AugmentEffect::MineSpeed;  // AddAugment
    std::string text;                // Message

    // Where a burst starts and how many pictures it has: a count drawn from [minPictures, maxPictures).
    struct Burst {
        Vec2 from{};
        int minPictures = 3;
        int maxPictures = 6;
    };

    // {"kind": "AddGold", "hours": 2}, {"kind": "AddGems", "gems": 25}, {"kind": "LuckyBox", "tier": "Rare"},
    // {"kind": "AddAugment", "effect": "Capacity", "tier": "Epic"}, {"kind": "Message", "text": "..."}.
    // Strict: another kind, a key the kind does not take, hours or gems not above 0 fail with file and path.
    static RewardAction Read(const ContentReader& r);
    static std::vector<RewardAction> ReadList(const ContentReader& r, const std::string& key);

    // The gold of hours of the field's current income.
    static double GoldOfHours(Scene& scene, double hours);

    void Run(Scene& scene, const Burst& burst) const;
    static void RunAll(Scene& scene, const std::vector<RewardAction>& actions, const Burst& burst);

    // "AddGold 2h", "LuckyBox Rare", ...: what the console and logs show.
    std::string Describe() const;
};

}  // namespace drift
