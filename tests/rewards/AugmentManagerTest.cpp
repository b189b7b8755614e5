/*
 * Checks the augment stock, a count for each effect and tier that crafting, fitting and loading
 * change. Each stock test builds a StockFixture of its own, so gems, counts and fitted augments do
 * not carry over. Crafting turns gems into common augments or four of one tier into one of the
 * next, and fitting moves an augment between the stock and an outpost slot, which changes the
 * outpost's multipliers. A bad save entry is skipped and reported while the rest loads, but bad
 * catalogue content is refused whole with a ContentError.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CurrencyController.h"
#include "core/SaveDataWrapper.h"
#include "field/Outpost.h"
#include "platform/content/ContentReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "rewards/AugmentCatalogue.h"
#include "rewards/AugmentManager.h"

namespace drift {
namespace {

using E = AugmentEffect;
using T = Tier;

// A ledger, the augment stock with magnitudes 10, 20, 30, 40, 50 for every effect, and one outpost
// with every augment slot open.
struct StockFixture {
    Scene scene;
    CurrencyController* ledger = nullptr;
    AugmentManager* stock = nullptr;
    Outpost* outpost = nullptr;

    StockFixture() {
        ledger = scene.CreateObject("Ledger")->AddComponent<CurrencyController>();
        stock = scene.CreateObject("Augments")->AddComponent<AugmentManager>();
        std::vector<AugmentTemplate> kinds;
        // The effect's number goes into its symbol and name, so a test can tell which template was
        // used: effect 2 is named KIND2.
        for (int e = 0; e < kAugmentEffectCount; ++e)
            kinds.push_back({static_cast<E>(e), {10, 20, 30, 40, 50}, "sym" + std::to_string(e), "KIND" + std::to_string(e), "+{0}%"});
        stock->SetTemplates(kinds);
        outpost = scene.CreateObject("Outpost")->AddComponent<Outpost>();
        outpost->currentLevel = 8;
        SetGems(0);
    }
    // Adds the difference between the wanted and the current balance: going from 0 to 25 adds 25.
    void SetGems(double gems) { ledger->AddCurrency(gems - ledger->GetCurrency(CurrencyType::Diamonds), CurrencyType::Diamonds, false); }
    double Gems() const { return ledger->GetCurrency(CurrencyType::Diamonds); }
    void Give(E effect, T tier, int count) {
        for (int i = 0; i < count; ++i) stock->AddAugment(effect, tier);
    }
};

TEST(AugmentCrafting, CommonCostsTwentyFiveGemsAndHigherTiersFourOfTheTierBelow) {
    struct Case {
        const char* what;
        double gems;
        int lowerCount;  // of the tier below, for a tier above common
        T tier;
        bool crafts;
        double gemsAfter;
        int lowerAfter;
    };
    const Case cases[] = {
        {"24 gems: no common", 24, 0, T::Common, false, 24, 0},
        {"exactly 25 gems: a common, nothing left", 25, 0, T::Common, true, 0, 0},
        {"60 gems: one common per craft", 60, 0, T::Common, true, 35, 0},
        {"three of the tier below: no merge", 100, 3, T::Uncommon, false, 100, 3},
        {"exactly four: a merge, gems untouched", 100, 4, T::Rare, true, 100, 0},
        {"seven: one merge leaves three", 0, 7, T::Legendary, true, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StockFixture f;
        f.SetGems(c.gems);
        // Common has no tier below, so it stands for itself here; for Legendary, tier 4, this
        // gives tier 3, Epic.
        const T lower = c.tier == T::Common ? T::Common : static_cast<T>(int(c.tier) - 1);
        if (c.tier != T::Common) f.Give(E::FlySpeed, lower, c.lowerCount);
        EXPECT_EQ(f.stock->GetCanCraft(E::FlySpeed, c.tier), c.crafts);
        EXPECT_EQ(f.stock->CraftAugment(E::FlySpeed, c.tier, false), c.crafts);
        EXPECT_EQ(f.stock->GetCount(E::FlySpeed, c.tier), c.crafts ? 1 : 0);
        EXPECT_EQ(f.Gems(), c.gemsAfter);
        // For a common craft the lower tier is the crafted tier itself, so a success leaves a
        // count of 1 there and the row's 0 would not apply.
        if (c.tier != T::Common) {
            EXPECT_EQ(f.stock->GetCount(E::FlySpeed, lower), c.lowerAfter);
        }
        // Only the chosen effect changes.
        EXPECT_EQ(f.stock->GetCount(E::Capacity, c.tier), 0);
    }
}

TEST(AugmentCrafting, CraftAllCascadesWithinOneCallAndLeavesTheRemainders) {
    StockFixture f;
    f.SetGems(1000);
    f.Give(E::FlySpeed, T::Uncommon, 4);
    f.Give(E::FlySpeed, T::Common, 3);
    // 85 commons make 21 uncommons with 1 left, those 21 make 5 rares with 1 left, and those 5
    // make 1 epic with 1 left.
    f.Give(E::MineSpeed, T::Common, 64 + 16 + 5);  // one epic, one rare, one common left over
    EXPECT_TRUE(f.stock->GetCanCraft(E::FlySpeed, T::Rare));
    EXPECT_FALSE(f.stock->GetCanCraft(E::FlySpeed, T::Uncommon));
    EXPECT_TRUE(f.stock->GetAnyCraftable());

    // The result counts merges, not augments used up. Augments made during the call are merged
    // further in the same call, otherwise the 21 new uncommons would still be there.
    EXPECT_EQ(f.stock->CraftAll(), 1 + (21 + 5 + 1));  // FlySpeed: 1; MineSpeed: 21 uncommon, 5 rare, 1 epic
    EXPECT_EQ(f.stock->GetCount(E::FlySpeed, T::Common), 3);
    EXPECT_EQ(f.stock->GetCount(E::FlySpeed, T::Uncommon), 0);
    EXPECT_EQ(f.stock->GetCount(E::FlySpeed, T::Rare), 1);
    EXPECT_EQ(f.stock->GetCount(E::MineSpeed, T::Common), 1);
    EXPECT_EQ(f.stock->GetCount(E::MineSpeed, T::Uncommon), 1);
    EXPECT_EQ(f.stock->GetCount(E::MineSpeed, T::Rare), 1);
    EXPECT_EQ(f.stock->GetCount(E::MineSpeed, T::Epic), 1);
    EXPECT_EQ(f.stock->GetCount(E::MineSpeed, T::Legendary), 0);
    EXPECT_EQ(f.Gems(), 1000);  // gem crafting is never part of it
    EXPECT_FALSE(f.stock->GetAnyCraftable());
    // A second call finds no group of four left, which shows that the first one ran to the end.
    EXPECT_EQ(f.stock->CraftAll(), 0);
}

TEST(AugmentFitting, EquipAndRemoveMoveCountsAndSetTheOutpostsMultipliers) {
    StockFixture f;
    f.Give(E::Capacity, T::Common, 2);
    f.Give(E::MineSpeed, T::Epic, 1);
    f.stock->EquipAugment(f.outpost, E::Capacity, T::Common, 0);
    f.stock->EquipAugment(f.outpost, E::Capacity, T::Common, 1);
    EXPECT_EQ(f.stock->GetCount(E::Capacity, T::Common), 0);
    // The magnitudes are percentages summed on top of 1: 1 + (10 + 10) / 100 = 1.2. Multiplying
    // them one after the other would give 1.21.
    EXPECT_DOUBLE_EQ(f.outpost->capacityMult, 1.2);  // two of magnitude 10 add up

    // Nothing left of that kind: a third fit does nothing.
    f.stock->EquipAugment(f.outpost, E::Capacity, T::Common, 2);
    EXPECT_EQ(f.outpost->GetAugment(2), nullptr);

    // An occupied slot gives its augment back to the stock.
    f.stock->EquipAugment(f.outpost, E::MineSpeed, T::Epic, 1);
    EXPECT_EQ(f.stock->GetCount(E::Capacity, T::Common), 1);
    EXPECT_EQ(f.stock->GetCount(E::MineSpeed, T::Epic), 0);
    // The swap leaves one common Capacity augment fitted, 1 + 10 / 100, while the epic MineSpeed
    // one of magnitude 40 gives 1.4.
    EXPECT_DOUBLE_EQ(f.outpost->capacityMult, 1.1);
    EXPECT_DOUBLE_EQ(f.outpost->mineSpeedMult, 1.4);

    f.stock->RemoveAugment(f.outpost, 1);
    EXPECT_EQ(f.stock->GetCount(E::MineSpeed, T::Epic), 1);
    EXPECT_DOUBLE_EQ(f.outpost->mineSpeedMult, 1.0);
    // Removing from an empty slot gives nothing.
    f.stock->RemoveAugment(f.outpost, 1);
    EXPECT_EQ(f.stock->GetCount(E::MineSpeed, T::Epic), 1);
}

// A slot the outpost's level has not opened, or past the slots, would take an augment from the
// stock that no panel shows (or that the outpost drops): refused, nothing taken.
TEST(AugmentFitting, SlotsTheOutpostHasNotOpenedTakeNothing) {
    StockFixture f;
    f.outpost->currentLevel = 0;  // one slot
    f.Give(E::Efficiency, T::Rare, 3);
    // At level 0 index 0 is the one open slot, so the higher indexes and -1 must leave the stock
    // at 3.
    for (int slot : {1, 4, 5, -1}) f.stock->EquipAugment(f.outpost, E::Efficiency, T::Rare, slot);
    f.stock->EquipAugment(nullptr, E::Efficiency, T::Rare, 0);
    EXPECT_EQ(f.stock->GetCount(E::Efficiency, T::Rare), 3);
    EXPECT_DOUBLE_EQ(f.outpost->efficiencyMult, 1.0);
    // The same augment goes into the open slot, so the refusals above came from the slot and not
    // from the stock. A rare has magnitude 30, hence 1.3.
    f.stock->EquipAugment(f.outpost, E::Efficiency, T::Rare, 0);
    EXPECT_EQ(f.stock->GetCount(E::Efficiency, T::Rare), 2);
    EXPECT_DOUBLE_EQ(f.outpost->efficiencyMult, 1.3);
}

// Tier values past the last tier must not break the texts: the name falls back to the common word,
// while the magnitude becomes 0.
TEST(AugmentTexts, FormattedNameUsesTheTierWordAndTheTemplatesName) {
    StockFixture f;
    EXPECT_EQ(f.stock->GetFormattedName(E::Capacity, T::Epic), "EPIC KIND2 AUGMENT");
    EXPECT_EQ(f.stock->GetFormattedName(E::MineSpeed, static_cast<T>(9)), "COMMON KIND0 AUGMENT");
    EXPECT_EQ(f.stock->GetDescription(E::Efficiency, T::Legendary), "+50%");
    EXPECT_EQ(f.stock->GetMagnitude(E::Efficiency, static_cast<T>(7)), 0.0f);
}

TEST(AugmentStockSave, WritesEveryCountAboveZeroInOrderAndReadsItBack) {
    StockFixture f;
    SaveDictionary empty;
    f.stock->Save(empty);
    EXPECT_EQ(std::get<std::string>(empty.Entries().at(0).second), "");

    f.Give(E::Capacity, T::Uncommon, 1);
    f.Give(E::MineSpeed, T::Common, 3);
    // An entry reads effect~tier~count and # joins the entries: 0~0~3 is three common MineSpeed.
    // The order follows the effect's number, since Capacity was given first and is written second.
    EXPECT_EQ(f.stock->SaveStock(), "0~0~3#2~1~1");

    SaveDictionary saved;
    f.stock->Save(saved);
    SaveData data;
    for (const auto& [tag, value] : saved.Entries()) data.Set(tag, value);
    StockFixture g;
    g.Give(E::MineSpeed, T::Common, 9);  // loading replaces counts
    g.stock->Load(SaveDataWrapper(data));
    EXPECT_EQ(g.stock->GetCount(E::MineSpeed, T::Common), 3);
    EXPECT_EQ(g.stock->GetCount(E::Capacity, T::Uncommon), 1);
}

// Bad entries are skipped, each reported, and every good entry loads, also those after an effect
// past the four (which would otherwise end the load there).
TEST(AugmentStockSave, BadEntriesAreSkippedWithAReportAndTheRestLoads) {
    struct Case {
        const char* text;
        int reports;
    };
    // In the first row junk is no entry and 3~0 lacks its count. In the third, tier 9, the count
    // -3 and the effect x are refused, which makes three reports.
    const Case cases[] = {
        {"1~2~5#junk#3~0", 2},
        {"1~2~5#7~0~4#3~1~2", 1},
        {"1~2~5#0~9~1#0~0~-3#x~1~1#3~1~2", 3},
        {"1~2~5#3~1~2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StockFixture f;
        SaveData data;
        data.Set(AugmentManager::kSaveTag, std::string(c.text));
        SaveDamageReport report;
        f.stock->Load(SaveDataWrapper(data, &report));
        EXPECT_EQ(f.stock->GetCount(E::FlySpeed, T::Rare), 5);
        EXPECT_EQ(int(report.Size()), c.reports);
        if (std::string(c.text).find("3~1~2") != std::string::npos) {
            EXPECT_EQ(f.stock->GetCount(E::Efficiency, T::Uncommon), 2);
        }
        // The third row names this kind with a count of -3, which must not reach the stock.
        EXPECT_EQ(f.stock->GetCount(E::MineSpeed, T::Common), 0);
    }
}

TEST(AugmentCatalogueContent, RefusesKindsThatCannotBeShownOrCounted) {
    auto load = [](const char* text) { return AugmentCatalogue::FromJson(nlohmann::json::parse(text), "augments.json"); };
    const std::string kind = R"("symbol": "s", "name": "N", "description": "+{0}%", "magnitudes": [1, 2, 3, 4, 5])";
    // Puts three good kinds before the given one, so a refusal can come only from the last kind.
    auto all = [&](const std::string& last) {
        return "{\"augments\": [{\"effect\": \"MineSpeed\", " + kind + "}, {\"effect\": \"FlySpeed\", " + kind +
               "}, {\"effect\": \"Capacity\", " + kind + "}, " + last + "]}";
    };
    EXPECT_EQ(load(all("{\"effect\": \"Efficiency\", " + kind + "}").c_str()).augments.size(), 4u);
    // In order: an unknown effect, Capacity twice, a description without the {0} for the
    // magnitude, four magnitudes instead of five, a negative magnitude, an unknown key, and a list
    // that lacks three of the effects.
    const std::string bad[] = {
        all("{\"effect\": \"Luck\", " + kind + "}"),
        all("{\"effect\": \"Capacity\", " + kind + "}"),
        all(R"({"effect": "Efficiency", "symbol": "s", "name": "N", "description": "+%", "magnitudes": [1, 2, 3, 4, 5]})"),
        all(R"({"effect": "Efficiency", "symbol": "s", "name": "N", "description": "+{0}%", "magnitudes": [1, 2, 3, 4]})"),
        all(R"({"effect": "Efficiency", "symbol": "s", "name": "N", "description": "+{0}%", "magnitudes": [1, 2, -3, 4, 5]})"),
        all(R"({"effect": "Efficiency", "symbol": "s", "name": "N", "description": "+{0}%", "magnitudes": [1, 2, 3, 4, 5], "x": 1})"),
        "{\"augments\": [{\"effect\": \"MineSpeed\", " + kind + "}]}",
    };
    for (const std::string& text : bad) EXPECT_THROW(load(text.c_str()), ContentError) << text;
}

}  // namespace
}  // namespace drift
