/*
 * Turns typed words into calls on the augment stock, its selection window and the lucky boxes, and
 * reports all three as JSON. Effects, tiers, outposts and slots pass through small converters that
 * either return a usable value or throw a ConsoleError naming the call and the bad word. Since the
 * converters run while the arguments are being built, a refused word stops the call before the
 * game object's method is entered. The two sections read the same objects back, so the effect of
 * an operation can be checked in the next snapshot.
 */
#include "console/AugmentBindings.h"

#include <charconv>
#include <string>

#include "console/ConsoleError.h"
#include "console/JsonReply.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "field/GameManager.h"
#include "field/Outpost.h"
#include "panels/AugmentSelectionMenu.h"
#include "rewards/AugmentCatalogue.h"
#include "rewards/AugmentManager.h"
#include "rewards/LuckyBoxManager.h"

namespace drift {

namespace {

using nlohmann::json;
using A = AugmentManager;
using M = AugmentSelectionMenu;
using L = LuckyBoxManager;

// Always throws, and [[noreturn]] lets Pick and OutpostAt end in a call to it without a return
// value. Keep it that way: a path that returned would be undefined behaviour.
[[noreturn]] void Refuse(std::string_view call, const std::string& problem) {
    throw ConsoleError("call " + std::string(call) + ": " + problem);
}

// A name, or its number, of a list of `count` values.
int32_t Pick(std::string_view call, const char* what, std::string_view word, int count, auto parse) {
    // Names are tried before numbers. The parser only has to return something that tests false on
    // failure and can be dereferenced otherwise.
    if (auto named = parse(word)) return static_cast<int32_t>(*named);
    int32_t number = -1;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a number in range. With a count of 5, "4" gives 4, "5" is out of
    // range, "-1" fails the sign test and "2x" stops before the end; a number too big for int32_t
    // sets the error. All but the first are refused.
    if (error == std::errc{} && end == word.data() + word.size() && number >= 0 && number < count) return number;
    // The list of names is chosen by the count alone: kTierCount gets the tiers and any other
    // count gets the effects. A third kind of list, or an equal number of effects and tiers, would
    // need another way to choose.
    Refuse(call, std::string(what) + " \"" + std::string(word) + "\" is not one of " +
                     (count == kTierCount ? "Common, Uncommon, Rare, Epic, Legendary" : "MineSpeed, FlySpeed, Capacity, Efficiency") +
                     " or 0 to " + std::to_string(count - 1));
}
// The cast relies on the effects being numbered from 0 without gaps, as the loops of the
// "augments" section do too.
AugmentEffect EffectArg(std::string_view call, std::string_view word) {
    return static_cast<AugmentEffect>(Pick(call, "effect", word, kAugmentEffectCount, &AugmentCatalogue::ParseEffect));
}
Tier TierArg(std::string_view call, std::string_view word) {
    return static_cast<Tier>(Pick(call, "tier", word, kTierCount, &AugmentCatalogue::ParseTier));
}

// Gives a usable outpost or throws, so callers pass the result on unchecked. A scene without a
// GameManager is reported as a field with 0 outposts.
Outpost* OutpostAt(std::string_view call, int32_t index) {
    GameManager* game = Scene::Active()->Instance<GameManager>();
    // The index goes to GetOutpost as typed; a null from it is what leads to the refusal.
    if (Outpost* o = game ? game->GetOutpost(index) : nullptr) return o;
    const int count = game ? game->GetOutpostCount() : 0;
    Refuse(call, "no outpost " + std::to_string(index) + " (the field has " + std::to_string(count) + ")");
}

// Hands the slot back unchanged so that the check can sit inside an argument list.
int32_t SlotArg(std::string_view call, int32_t slot) {
    if (slot < 0 || slot >= Outpost::kAugmentSlots)
        Refuse(call, "augment slot " + std::to_string(slot) + " is not 0 to " + std::to_string(Outpost::kAugmentSlots - 1));
    return slot;
}

// The reverse of OutpostAt, for the snapshot: walks the field and compares pointers, without
// reading the outpost itself. It gives -1 for a null outpost, for a scene without a GameManager
// and for an outpost that is not in the field.
int32_t OutpostIndex(const Outpost* outpost) {
    GameManager* game = Scene::Active()->Instance<GameManager>();
    for (int i = 0; outpost && game && i < game->GetOutpostCount(); ++i)
        if (game->GetOutpost(i) == outpost) return i;
    return -1;
}

// The one JSON shape for an augment, shared by the window's selection, the box contents and the
// GetAugments reply, so a change here shows in all three.
json AugmentRecord(const Augment& a) {
    return {{"effect", AugmentCatalogue::EffectName(a.augmentEffect)}, {"tier", AugmentCatalogue::TierName(a.augmentTier)}};
}

// An operation on the stock whose first two words are an effect and a tier.
template <typename R>
void EffectTierOperation(OperationRegistry& ops, const std::string& name, R (A::*method)(AugmentEffect, Tier) const) {
    // The lambda copies the name and the method pointer, since it runs long after this function
    // has returned and the caller's temporary string is gone. Only const methods fit the parameter
    // type, so operations that change the stock cannot be registered this way.
    ops.RegisterFunction(
        name,
        [name, method](std::string effect, std::string tier) -> R {
            A& stock = OperationRegistry::InstanceFor<A>(name);
            return (stock.*method)(EffectArg(name, effect), TierArg(name, tier));
        },
        {"effect", "tier"});
}

// Queries of the same shape share EffectTierOperation, methods that need no word conversion are
// registered directly, and the rest get a lambda that converts their words first.
void RegisterStock(OperationRegistry& ops) {
    EffectTierOperation(ops, "AugmentManager.GetCount", &A::GetCount);
    EffectTierOperation(ops, "AugmentManager.GetCanCraft", &A::GetCanCraft);
    EffectTierOperation(ops, "AugmentManager.GetMagnitude", &A::GetMagnitude);
    EffectTierOperation(ops, "AugmentManager.GetFormattedName", &A::GetFormattedName);
    ops.RegisterFunction(
        "AugmentManager.GetDescription",
        [](std::string effect, std::string tier) {
            const char* call = "AugmentManager.GetDescription";
            return OperationRegistry::InstanceFor<A>(call).GetDescription(EffectArg(call, effect), TierArg(call, tier));
        },
        {"effect", "tier"});
    // GetDescription is overloaded on its second argument: a Tier in the operation above, a float
    // here. The console tells operations apart by name, so this one gets a name of its own.
    ops.RegisterFunction(
        "AugmentManager.GetCustomDescription",
        [](std::string effect, double magnitude) {
            const char* call = "AugmentManager.GetCustomDescription";
            return OperationRegistry::InstanceFor<A>(call).GetDescription(EffectArg(call, effect), float(magnitude));
        },
        {"effect", "magnitude"});
    ops.RegisterFunction(
        "AugmentManager.GetSymbol",
        [](std::string effect) {
            const char* call = "AugmentManager.GetSymbol";
            return OperationRegistry::InstanceFor<A>(call).GetSymbol(EffectArg(call, effect));
        },
        {"effect"});
    ops.RegisterFunction(
        "AugmentManager.AddAugment",
        [](std::string effect, std::string tier) {
            const char* call = "AugmentManager.AddAugment";
            // The stock is looked up before either word is converted, as the object of a member
            // call is evaluated before its arguments. If both words are wrong, which of the two is
            // reported is not fixed.
            OperationRegistry::InstanceFor<A>(call).AddAugment(EffectArg(call, effect), TierArg(call, tier));
        },
        {"effect", "tier"});
    ops.RegisterFunction(
        "AugmentManager.CraftAugment",
        [](std::string effect, std::string tier) {
            const char* call = "AugmentManager.CraftAugment";
            return OperationRegistry::InstanceFor<A>(call).CraftAugment(EffectArg(call, effect), TierArg(call, tier));
        },
        {"effect", "tier"});
    ops.RegisterMethod("AugmentManager.GetAnyCraftable", &A::GetAnyCraftable, {});
    ops.RegisterMethod("AugmentManager.CraftAll", &A::CraftAll, {});
    ops.RegisterFunction(
        "AugmentManager.EquipAugment",
        [](int32_t outpost, std::string effect, std::string tier, int32_t slot) {
            const char* call = "AugmentManager.EquipAugment";
            A& stock = OperationRegistry::InstanceFor<A>(call);
            // All four conversions must succeed before EquipAugment is entered, so a bad slot
            // cannot leave an augment half equipped.
            stock.EquipAugment(OutpostAt(call, outpost), EffectArg(call, effect), TierArg(call, tier), SlotArg(call, slot));
        },
        {"outpost", "effect", "tier", "slot"});
    ops.RegisterFunction(
        "AugmentManager.RemoveAugment",
        [](int32_t outpost, int32_t slot) {
            const char* call = "AugmentManager.RemoveAugment";
            OperationRegistry::InstanceFor<A>(call).RemoveAugment(OutpostAt(call, outpost), SlotArg(call, slot));
        },
        {"outpost", "slot"});
    ops.RegisterMethod("AugmentManager.SaveStock", &A::SaveStock, {});
}

// Drives the window as its buttons would, one step per call. The operations act on whatever the
// window has selected at the time, which the "window" part of the "augments" section shows.
void RegisterWindow(OperationRegistry& ops) {
    ops.RegisterFunction(
        "AugmentSelectionMenu.Open", [] { OperationRegistry::InstanceFor<M>("AugmentSelectionMenu.Open").Open(); }, {});
    // Calls the same method name as the operation above, but with an outpost and a slot; the
    // console needs a separate name for that form.
    ops.RegisterFunction(
        "AugmentSelectionMenu.OpenForSlot",
        [](int32_t outpost, int32_t slot) {
            const char* call = "AugmentSelectionMenu.OpenForSlot";
            OperationRegistry::InstanceFor<M>(call).Open(OutpostAt(call, outpost), SlotArg(call, slot));
        },
        {"outpost", "slot"});
    ops.RegisterFunction(
        "AugmentSelectionMenu.SelectAugment",
        [](std::string effect, std::string tier) {
            const char* call = "AugmentSelectionMenu.SelectAugment";
            OperationRegistry::InstanceFor<M>(call).SelectAugment(EffectArg(call, effect), TierArg(call, tier));
        },
        {"effect", "tier"});
    ops.RegisterFunction(
        "AugmentSelectionMenu.AddAugment",
        [](std::string effect, std::string tier) {
            const char* call = "AugmentSelectionMenu.AddAugment";
            OperationRegistry::InstanceFor<M>(call).AddAugment(EffectArg(call, effect), TierArg(call, tier));
        },
        {"effect", "tier"});
    ops.RegisterMethod("AugmentSelectionMenu.Craft", &M::Craft, {});
    ops.RegisterMethod("AugmentSelectionMenu.CraftCommon", &M::CraftCommon, {});
    ops.RegisterMethod("AugmentSelectionMenu.CraftAllAugments", &M::CraftAllAugments, {});
    ops.RegisterMethod("AugmentSelectionMenu.Assign", &M::Assign, {});
    ops.RegisterMethod("AugmentSelectionMenu.EquipNone", &M::EquipNone, {});
    ops.RegisterMethod("AugmentSelectionMenu.ClosePopup", &M::ClosePopup, {});
    ops.RegisterMethod("AugmentSelectionMenu.Setup", &M::Setup, {});
    ops.RegisterMethod("AugmentSelectionMenu.Refresh", &M::Refresh, {});
    ops.RegisterMethod("AugmentSelectionMenu.RefreshPopup", &M::RefreshPopup, {});
}

void RegisterBoxes(OperationRegistry& ops) {
    ops.RegisterFunction(
        "LuckyBoxManager.OpenMenu",
        [](std::string tier) {
            const char* call = "LuckyBoxManager.OpenMenu";
            OperationRegistry::InstanceFor<L>(call).OpenMenu(TierArg(call, tier));
        },
        {"tier"});
    // The text goes to Setup as typed, without passing through TierArg, so a wrong entry in it is
    // not refused here.
    ops.RegisterFunction(
        "LuckyBoxManager.Setup",
        [](std::string tierIndices) { OperationRegistry::InstanceFor<L>("LuckyBoxManager.Setup").Setup(tierIndices); },
        {"tierIndices"});
    ops.RegisterMethod("LuckyBoxManager.TapOpen", &L::TapOpen, {});
    ops.RegisterMethod("LuckyBoxManager.OpenLuckyBox", &L::OpenLuckyBox, {});
    ops.RegisterMethod("LuckyBoxManager.PressDone", &L::PressDone, {});
    ops.RegisterMethod("LuckyBoxManager.ClosePopup", &L::ClosePopup, {});
    ops.RegisterMethod("LuckyBoxManager.DEBUGOpenRandomBox", &L::DEBUGOpenRandomBox, {});
    ops.RegisterMethod("LuckyBoxManager.SaveQueue", &L::SaveQueue, {});
    // Takes the augment to show from the caller, so the popup can be opened without drawing from a
    // box.
    ops.RegisterFunction(
        "LuckyBoxManager.OpenPopup",
        [](std::string effect, std::string tier) {
            const char* call = "LuckyBoxManager.OpenPopup";
            OperationRegistry::InstanceFor<L>(call).OpenPopup(EffectArg(call, effect), TierArg(call, tier));
        },
        {"effect", "tier"});
    ops.RegisterFunction(
        "LuckyBoxManager.GetSprite",
        [](std::string tier) {
            const char* call = "LuckyBoxManager.GetSprite";
            return OperationRegistry::InstanceFor<L>(call).GetSprite(TierArg(call, tier));
        },
        {"tier"});
    // Draws a box's contents and credits them to the stock, as an expedition's box does.
    ops.RegisterFunction(
        "LuckyBoxManager.GetAugments",
        [](std::string tier) -> json {
            const char* call = "LuckyBoxManager.GetAugments";
            // Starts as an array so that a draw without augments replies [] and not null.
            json drawn = json::array();
            for (const Augment& a : OperationRegistry::InstanceFor<L>(call).GetAugments(TierArg(call, tier)))
                drawn.push_back(AugmentRecord(a));
            return drawn;
        },
        {"tier"});
}

// The words used in the "boxes" section. The return after the switch covers a value outside the
// enumeration, and leaving out a default lets a compiler warn when a state is added.
const char* StateName(L::BoxState state) {
    switch (state) {
        case L::BoxState::Hidden: return "hidden";
        case L::BoxState::Arriving: return "arriving";
        case L::BoxState::Ready: return "ready";
        case L::BoxState::Opening: return "opening";
        case L::BoxState::Revealed: return "revealed";
    }
    return "hidden";
}

}  // namespace

void AugmentBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    RegisterStock(operations);
    RegisterWindow(operations);
    RegisterBoxes(operations);

    // Stock counts by effect name, one count per tier (Common first), their total; the window's state.
    snapshots.Add("augments", []() -> json {
        const A* stock = Scene::Active()->Instance<A>();
        // Without a stock the whole section is null, the window included, even if the scene has a
        // selection menu.
        if (!stock) return nullptr;
        json counts = json::object();
        // Wider than the int32_t counts, so that adding up many large counts does not overflow.
        int64_t total = 0;
        for (int e = 0; e < kAugmentEffectCount; ++e) {
            json tiers = json::array();
            for (int t = 0; t < kTierCount; ++t) {
                const int32_t count = stock->GetCount(static_cast<AugmentEffect>(e), static_cast<Tier>(t));
                tiers.push_back(count);
                total += count;
            }
            // A stock of two Common and one Rare MineSpeed gives [2, 0, 1, 0, 0] under that effect
            // and adds 3 to the total. JSON objects here sort their keys, so effects come out
            // alphabetically and not in enumeration order.
            counts[AugmentCatalogue::EffectName(static_cast<AugmentEffect>(e))] = tiers;
        }
        // "text" is the string SaveStock produces, so the counts and their saved form can be
        // compared within one snapshot.
        json out = {{"stock", counts}, {"total", total}, {"text", stock->SaveStock()}, {"anyCraftable", stock->GetAnyCraftable()}};
        // The "window" key is missing, not null, when the scene has no selection menu. Inside it,
        // "outpost" is -1 when no outpost is current, and "selected" is null until hasSelection is
        // true, so leftover effect and tier values are not mistaken for a choice.
        if (const M* menu = Scene::Active()->Instance<M>()) {
            out["window"] = {{"open", menu->IsOpen()},
                             {"fromSlot", menu->fromSlot},
                             {"outpost", OutpostIndex(menu->currentSelection)},
                             {"slot", menu->currentSlot},
                             {"popupOpen", menu->popup && menu->popup->IsOpen()},
                             {"selected", menu->hasSelection ? json(AugmentRecord(Augment(menu->selectedEffect, menu->selectedTier)))
                                                             : json(nullptr)}};
        }
        return out;
    });

    // The queue (tier names, next first) and the box on screen with its contents.
    snapshots.Add("boxes", []() -> json {
        const L* boxes = Scene::Active()->Instance<L>();
        // A null section means there is no box manager; an idle manager gives an empty queue and a
        // null "shown" instead.
        if (!boxes) return nullptr;
        json queue = json::array();
        for (Tier t : boxes->boxQueue) queue.push_back(AugmentCatalogue::TierName(t));
        json shown = nullptr;
        // The tier and contents are read only while a box is showing, so values kept from an
        // earlier box are not reported as current. "augments" lists the full contents, and
        // "revealed" counts how many of them have been turned up.
        if (boxes->Showing()) {
            json contents = json::array();
            for (const Augment& a : boxes->augments) contents.push_back(AugmentRecord(a));
            shown = {{"tier", AugmentCatalogue::TierName(boxes->currentTier)},
                     {"state", StateName(boxes->State())},
                     {"augments", contents},
                     {"revealed", boxes->RevealedCount()},
                     {"popupOpen", boxes->popup && boxes->popup->IsOpen()}};
        }
        return {{"queue", queue}, {"shown", shown}};
    });
}

}  // namespace drift
