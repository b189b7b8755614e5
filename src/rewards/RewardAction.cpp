/*
 * Reads rewards from content and pays them out. Read takes the kind first and then only the fields
 * that kind uses, so Run and Describe can switch on the kind and rely on those fields being
 * checked. Gold and gems are paid through the scene's CoinBurster, while the other kinds go
 * straight to the manager or message line concerned.
 */
#include "rewards/RewardAction.h"

#include <array>

#include "core/FieldIncomeStatics.h"
#include "core/MessageLine.h"
#include "platform/content/ContentReader.h"
#include "platform/engine/Scene.h"
#include "rewards/AugmentManager.h"
#include "rewards/CoinBurster.h"
#include "rewards/LuckyBoxManager.h"

namespace drift {

namespace {
// The order of these three tables must match their enums: NameIndex turns a name into its
// position, Read casts that to the enum, and Describe indexes back.
constexpr std::array<const char*, 5> kKinds{"AddGold", "AddGems", "LuckyBox", "AddAugment", "Message"};
constexpr std::array<const char*, 5> kTiers{"Common", "Uncommon", "Rare", "Epic", "Legendary"};
constexpr std::array<const char*, 4> kEffects{"MineSpeed", "FlySpeed", "Capacity", "Efficiency"};

template <size_t N>
int32_t NameIndex(const ContentReader& r, const std::string& key, const std::array<const char*, N>& names) {
    const std::string value = r.Text(key);
    for (size_t i = 0; i < N; ++i)
        if (value == names[i]) return int32_t(i);
    std::string known;
    for (const char* n : names) known += std::string(known.empty() ? "" : ", ") + n;
    // Fail throws, so no value has to be returned after it.
    r.Fail(key, "\"" + value + "\" is none of " + known);
}
}  // namespace

RewardAction RewardAction::Read(const ContentReader& r) {
    RewardAction a;
    a.kind = Kind(NameIndex(r, "kind", kKinds));
    switch (a.kind) {
        case Kind::AddGold:
            a.hours = r.Float("hours");
            // The negated form also refuses NaN, which a plain test for 0 or less would let
            // through.
            if (!(a.hours > 0)) r.Fail("hours", "must be above 0");
            break;
        case Kind::AddGems:
            a.gems = r.Int("gems");
            if (a.gems <= 0) r.Fail("gems", "must be above 0");
            break;
        case Kind::LuckyBox:
            a.tier = Tier(NameIndex(r, "tier", kTiers));
            break;
        case Kind::AddAugment:
            a.effect = AugmentEffect(NameIndex(r, "effect", kEffects));
            a.tier = Tier(NameIndex(r, "tier", kTiers));
            break;
        case Kind::Message:
            a.text = r.Text("text");
            if (a.text.empty()) r.Fail("text", "must not be empty");
            break;
    }
    // Only the chosen kind's keys have been read, so a stray one, such as "gems" on an AddGold
    // action, fails here.
    r.Done();
    return a;
}

std::vector<RewardAction> RewardAction::ReadList(const ContentReader& r, const std::string& key) {
    std::vector<RewardAction> list;
    for (const ContentReader& a : r.Array(key)) list.push_back(Read(a));
    if (list.empty()) r.Fail(key, "needs at least one action");
    return list;
}

double RewardAction::GoldOfHours(Scene& scene, double hours) {
    // Income per second times seconds: 50 a second over 2 hours gives 50 * 7200 = 360000.
    return scene.Statics<FieldIncomeStatics>().TotalGPS() * (hours * 3600.0);
}

void RewardAction::Run(Scene& scene, const Burst& burst) const {
    switch (kind) {
        case Kind::AddGold:
        case Kind::AddGems: {
            CoinBurster* burster = scene.Instance<CoinBurster>();
            if (!burster) {
                scene.log().Warning("Reward without a coin burster: " + Describe() + " not paid");
                return;
            }
            const int pictures = scene.random().Range(burst.minPictures, burst.maxPictures);
            // The hours become gold only now, so the same action pays more once the field earns
            // more.
            if (kind == Kind::AddGold)
                burster->NewBurst(CurrencyType::Gold, burst.from, pictures, GoldOfHours(scene, hours));
            else
                burster->NewBurst(CurrencyType::Diamonds, burst.from, pictures, double(gems));
            return;
        }
        case Kind::LuckyBox:
            // If a box is already on screen, OpenMenu queues this one behind it, so several box
            // rewards in one list are shown in turn.
            if (LuckyBoxManager* boxes = scene.Instance<LuckyBoxManager>()) boxes->OpenMenu(tier);
            return;
        case Kind::AddAugment:
            if (AugmentManager* augments = scene.Instance<AugmentManager>()) augments->AddAugment(effect, tier);
            return;
        case Kind::Message:
            MessageLine::Display(scene, text);
            return;
    }
}

void RewardAction::RunAll(Scene& scene, const std::vector<RewardAction>& actions, const Burst& burst) {
    // Runs in list order, and an action that cannot be paid does not stop those after it.
    for (const RewardAction& a : actions) a.Run(scene, burst);
}

std::string RewardAction::Describe() const {
    std::string out = kKinds[size_t(kind)];
    switch (kind) {
        case Kind::AddGold: {
            std::string h = std::to_string(hours);
            // to_string writes six decimals, so 1.5 goes from "1.500000" to "1.5". For 10 the
            // trimming stops at the point, leaving "10.", and the next line drops the point.
            h.erase(h.find_last_not_of('0') + 1);
            if (!h.empty() && h.back() == '.') h.pop_back();
            return out + " " + h + "h";
        }
        case Kind::AddGems: return out + " " + std::to_string(gems);
        case Kind::LuckyBox: return out + " " + kTiers[size_t(tier)];
        case Kind::AddAugment: return out + " " + kEffects[size_t(effect)] + " " + kTiers[size_t(tier)];
        case Kind::Message: return out + " \"" + text + "\"";
    }
    return out;
}

}  // namespace drift
