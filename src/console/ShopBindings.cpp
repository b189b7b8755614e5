/*
 * Connects the gem shop and the redeem codes to console operations and to two state sections.
 * Calls that take an offer id go through ShopFor, which finds the shop and rejects an unknown id
 * before the shop's own method runs. Code results go through Outcome, which pairs the error's name
 * with its message. Offers builds the list that the shop section uses twice, once in full and once
 * to pick out the affordable ids.
 */
#include "console/ShopBindings.h"

#include <cmath>

#include "console/ConsoleError.h"
#include "console/ConsoleType.h"
#include "console/JsonReply.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "rewards/CheatCodes.h"
#include "rewards/EpicUpgradeController.h"
#include "rewards/LuckyBoxManager.h"

namespace drift {

template <>
struct ConsoleEnumNames<CheatCodes::CodeError> {
    // These spellings match the strings ErrorName returns, so an error reads the same in both
    // places; a new enumerator needs an entry in each.
    static constexpr std::string_view names[] = {"NoError", "NoCode", "InvalidCode", "CodeUsed"};
};

namespace {

using nlohmann::json;
using E = EpicUpgradeController;
using C = CheatCodes;

// Returns the shop only once the id is known to it, so a caller may use the result of Find(id)
// without a null check.
E& ShopFor(const std::string& call, const std::string& id) {
    E& shop = OperationRegistry::InstanceFor<E>(call);
    if (!shop.Find(id))
        throw ConsoleError("call " + call + ": no offer \"" + id + "\" (the shop has " + std::to_string(shop.epicDictionary.size()) +
                           ")");
    return shop;
}

const char* ErrorName(C::CodeError e) {
    switch (e) {
        case C::CodeError::NoError: return "NoError";
        case C::CodeError::NoCode: return "NoCode";
        case C::CodeError::InvalidCode: return "InvalidCode";
        case C::CodeError::CodeUsed: return "CodeUsed";
    }
    return "NoError";
}

json Outcome(const C& codes, C::CodeError e) { return {{"error", ErrorName(e)}, {"message", codes.ErrorMessage(e)}}; }

json Offers(const E& shop) {
    json list = json::array();
    for (size_t i = 0; i < shop.epicUpgrades.size(); ++i) {
        const EpicUpgrade& o = shop.epicUpgrades[i];
        // epicDictionary gives one index per id, and only the entry at that index is listed. With
        // ids a, b, a and the dictionary holding a at 0, the entry at index 2 is skipped. at()
        // throws for an id the dictionary lacks, so the two containers must be kept in step.
        if (shop.epicDictionary.at(o.id) != i) continue;  // a repeated id is no offer of its own
        json grants = json::array();
        for (const RewardAction& a : o.onPurchase) grants.push_back(a.Describe());
        list.push_back({{"id", o.id}, {"name", o.name}, {"section", o.section}, {"gemCost", JsonReply::Number(o.gemCost)},
                        {"grants", grants}, {"affordable", shop.CanAfford(o.id)}});
    }
    return list;
}

}  // namespace

void ShopBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    operations.RegisterMethod("EpicUpgradeController.OpenShop", &E::OpenShop, {});
    operations.RegisterMethod("EpicUpgradeController.OpenOnInstant", &E::OpenOnInstant, {});
    operations.RegisterMethod("EpicUpgradeController.OpenOnBoxes", &E::OpenOnBoxes, {});
    // Purchase takes no offer id: it works on the current selection, so a script runs Select
    // first.
    operations.RegisterMethod("EpicUpgradeController.Purchase", &E::Purchase, {});
    operations.RegisterFunction(
        "EpicUpgradeController.Select", [](std::string id) { ShopFor("EpicUpgradeController.Select", id).Select(id); }, {"id"});
    operations.RegisterFunction(
        "EpicUpgradeController.CanAfford",
        [](std::string id) { return ShopFor("EpicUpgradeController.CanAfford", id).CanAfford(id); }, {"id"});
    operations.RegisterFunction(
        "EpicUpgradeController.AddGold",
        [](float hours) {
            // isfinite is needed as well as the sign test because NaN < 0 is false and would get
            // through. Zero hours is accepted.
            if (!std::isfinite(hours) || hours < 0)
                throw ConsoleError("call EpicUpgradeController.AddGold: argument 1: must be a finite number of hours, 0 or more");
            OperationRegistry::InstanceFor<E>("EpicUpgradeController.AddGold").AddGold(hours);
        },
        {"hours"});
    operations.RegisterFunction(
        "EpicUpgradeController.PopupText",
        [](std::string id) {
            const E& shop = ShopFor("EpicUpgradeController.PopupText", id);
            // The dereference relies on ShopFor having already thrown for an unknown id.
            return shop.PopupText(*shop.Find(id));
        },
        {"id"});
    operations.RegisterMethod("EpicUpgradeController.ParseInput", &E::ParseInput, {"text"});
    operations.RegisterMethod("EpicUpgradeController.FormatDescription", &E::FormatDescription, {"description", "format"});

    operations.RegisterMethod("CheatCodes.OpenCheatMenu", &C::OpenCheatMenu, {});
    operations.RegisterMethod("CheatCodes.UpdateInput", &C::UpdateInput, {"code"});
    operations.RegisterFunction(
        "CheatCodes.Submit",
        [] {
            C& codes = OperationRegistry::InstanceFor<C>("CheatCodes.Submit");
            // Submit has finished by the time Outcome asks for the message, so the text is looked
            // up after any change Submit made.
            return Outcome(codes, codes.Submit());
        },
        {});
    operations.RegisterFunction(
        "CheatCodes.ValidateCode",
        [](std::string code) {
            const C& codes = OperationRegistry::InstanceFor<C>("CheatCodes.ValidateCode");
            return Outcome(codes, codes.ValidateCode(code));
        },
        {"code"});
    operations.RegisterMethod("CheatCodes.ErrorMessage", &C::ErrorMessage, {"error"});
    operations.RegisterMethod("CheatCodes.SaveUsedCodes", &C::SaveUsedCodes, {});
    operations.RegisterMethod("CheatCodes.LoadUsedCodes", &C::LoadUsedCodes, {"data"});

    snapshots.Add("shop", []() -> json {
        const E* shop = Scene::Active()->Instance<E>();
        if (!shop) return nullptr;
        json affordable = json::array();
        // The loop keeps the temporary array from Offers alive until it ends. Each id is copied
        // from the same data as the offers list, so the two agree within one snapshot.
        for (const json& o : Offers(*shop))
            if (o["affordable"].get<bool>()) affordable.push_back(o["id"]);
        // Where the shop's boxes go: the tiers waiting to be opened, oldest first.
        json boxes = json::array();
        // Without a LuckyBoxManager the list stays empty instead of null, so luckyBoxes is an
        // array whenever the shop section has content.
        if (const LuckyBoxManager* queue = Scene::Active()->Instance<LuckyBoxManager>())
            for (Tier t : queue->boxQueue) boxes.push_back(int(t));
        return {{"offers", Offers(*shop)}, {"affordable", affordable}, {"selected", shop->selectedID}, {"luckyBoxes", boxes}};
    });
    snapshots.Add("codes", []() -> json {
        const C* codes = Scene::Active()->Instance<C>();
        if (!codes) return nullptr;
        // known gives just the number of codes, while redeemed carries the used codes themselves.
        return {{"redeemed", codes->usedCodes}, {"known", codes->codeDictionary.size()}, {"input", codes->currentCode}};
    });
}

}  // namespace drift
