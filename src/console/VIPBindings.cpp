/*
 * Puts VIP levels and offline earnings within reach of the console, as named operations and as two
 * state sections. Register wires up everything: manager and away-handler methods go in directly,
 * while template methods pass through TemplateOperation, which adds an index argument and finds
 * the template at call time. The sections only read, and each one looks up its own object afresh.
 * An operation that names a template that does not exist ends in a ConsoleError, whereas a section
 * whose object is absent gives null.
 */
#include "console/VIPBindings.h"

#include <string>
#include <string_view>

#include "console/ConsoleError.h"
#include "console/JsonReply.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "core/IScreen.h"
#include "rewards/AdResult.h"
#include "rewards/TimeSinceAwayHandler.h"
#include "rewards/VIPContent.h"
#include "rewards/VIPManager.h"

namespace drift {

template <>
struct ConsoleEnumNames<VIPCategory> {
    static constexpr std::string_view names[] = {"OfflineEarnings", "BoostTime", "Diamonds", "Debris"};
};

template <>
struct ConsoleEnumNames<AdResult> {
    static constexpr std::string_view names[] = {"Fail", "Skip", "Success"};
};

namespace {

using nlohmann::json;

// Fetches the manager afresh under the calling operation's name, so an error names what the user
// typed. Index 9 with four templates gives "call VIPCategoryTemplate.GetCost: no VIP template 9
// (the game has 4)". The reference is meant for immediate use within the call, not for keeping.
const VIPCategoryTemplate& TemplateFor(const std::string& call, int32_t index) {
    const VIPManager& vip = OperationRegistry::InstanceFor<VIPManager>(call);
    const VIPCategoryTemplate* t = vip.GetTemplateAt(index);
    if (!t)
        throw ConsoleError("call " + call + ": no VIP template " + std::to_string(index) + " (the game has " +
                           std::to_string(vip.categoryTemplates.size()) + ")");
    return *t;
}

// A template operation on the template with the index given first.
template <typename R, typename... A>
void TemplateOperation(OperationRegistry& ops, const std::string& name, R (VIPCategoryTemplate::*method)(A...) const,
                       std::vector<std::string> names) {
    // The names must line up with the lambda's parameters, where the index comes first: {"points"}
    // becomes {"index", "points"}, and an empty list becomes {"index"}.
    names.insert(names.begin(), "index");
    // The lambda outlives this call, so it holds copies of the name and the method pointer. No
    // template is captured: each call looks its own up, so operations can be registered before a
    // manager exists.
    ops.RegisterFunction(
        name, [name, method](int32_t index, A... a) -> R { return (TemplateFor(name, index).*method)(a...); },
        std::move(names));
}

json VipSection() {
    const VIPManager* vip = VIPManager::Instance();
    // No manager makes the whole section null, which a reader can tell apart from a manager with
    // zero points and no categories.
    if (!vip) return nullptr;
    json categories = json::array();
    for (size_t i = 0; i < vip->categoryTemplates.size(); ++i) {
        const VIPCategoryTemplate& t = vip->categoryTemplates[i];
        // The index is the position in categoryTemplates. Purchasable is judged against the points
        // held now, unlike the GetPurchasable operation, where the caller supplies the points.
        categories.push_back({{"index", i},
                              {"category", VIPContent::CategoryName(t.category)},
                              {"level", t.currentLevel},
                              {"highestLevel", t.HighestLevel()},
                              {"value", JsonReply::Number(t.GetValue())},
                              {"nextValue", JsonReply::Number(t.GetNextValue())},
                              {"cost", t.GetCostText()},
                              {"purchasable", t.GetPurchasable(vip->GetVIPPoints())},
                              {"description", t.GetDescription()},
                              {"nextLevel", t.GetNextLevelText()}});
    }
    // The screen pointer may be null, so it is tested before IsOpen; without a screen windowOpen
    // is false.
    return {{"points", JsonReply::Number(vip->GetVIPPoints())},
            {"available", vip->GetVIPAvailable()},
            {"showNotification", vip->showNotification},
            {"badge", vip->BadgeShown()},
            {"windowOpen", vip->screen && vip->screen->IsOpen()},
            {"categories", categories}};
}

json OfflineSection() {
    const TimeSinceAwayHandler* h = TimeSinceAwayHandler::Instance();
    if (!h) return nullptr;
    // An offer that is opening counts as waiting only until its dialog shows, so "waiting" and
    // "dialogOpen" are not both true: opening with the dialog up gives false and true.
    return {{"amount", JsonReply::Number(h->amount())},
            {"pending", JsonReply::Number(h->PendingAmount())},
            {"waiting", h->isOpening() && !h->DialogOpen()},
            {"dialogOpen", h->DialogOpen()},
            {"adWatched", h->adWatched()}};
}

}  // namespace

void VIPBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    using V = VIPManager;
    operations.RegisterMethod("VIPManager.AddVIPPoints", &V::AddVIPPoints, {"count"});
    operations.RegisterMethod("VIPManager.GetPoints", &V::GetPoints, {});
    operations.RegisterMethod("VIPManager.GetVIPPoints", &V::GetVIPPoints, {});
    operations.RegisterMethod("VIPManager.GetValue", &V::GetValue, {"category"});
    // Purchase is overloaded, so the cast has to choose which one is meant. The two forms need
    // separate operation names because one takes a template index and the next one a category.
    operations.RegisterMethod("VIPManager.Purchase", static_cast<bool (V::*)(int32_t)>(&V::Purchase), {"index"});
    operations.RegisterMethod("VIPManager.PurchaseCategory", static_cast<bool (V::*)(VIPCategory)>(&V::Purchase),
                              {"category"});
    operations.RegisterMethod("VIPManager.GetVIPAvailable", &V::GetVIPAvailable, {});
    operations.RegisterMethod("VIPManager.ToggleNotifications", &V::ToggleNotifications, {"show"});
    operations.RegisterMethod("VIPManager.OpenScreen", &V::OpenScreen, {});
    operations.RegisterMethod("VIPManager.SetupSlots", &V::SetupSlots, {});

    using T = VIPCategoryTemplate;
    // The name lists from here on hold only the method's own arguments, since TemplateOperation
    // adds "index" itself.
    TemplateOperation(operations, "VIPCategoryTemplate.MaxLevel", &T::MaxLevel, {});
    TemplateOperation(operations, "VIPCategoryTemplate.GetCost", &T::GetCost, {});
    TemplateOperation(operations, "VIPCategoryTemplate.GetValue", &T::GetValue, {});
    TemplateOperation(operations, "VIPCategoryTemplate.GetNextValue", &T::GetNextValue, {});
    TemplateOperation(operations, "VIPCategoryTemplate.GetDescription", &T::GetDescription, {});
    TemplateOperation(operations, "VIPCategoryTemplate.GetNextLevelText", &T::GetNextLevelText, {});
    TemplateOperation(operations, "VIPCategoryTemplate.GetCostText", &T::GetCostText, {});
    TemplateOperation(operations, "VIPCategoryTemplate.GetPurchasable", &T::GetPurchasable, {"points"});
    // Registered directly rather than through TemplateOperation, so it takes the value alone and
    // needs neither an index nor a manager.
    operations.RegisterFunction("VIPCategoryTemplate.FormatNumber", &T::FormatNumber, {"value"});

    using H = TimeSinceAwayHandler;
    operations.RegisterMethod("TimeSinceAwayHandler.CalculateEarnings", &H::CalculateEarnings, {"seconds"});
    operations.RegisterMethod("TimeSinceAwayHandler.OpenMenu", &H::OpenMenu, {"earned"});
    operations.RegisterMethod("TimeSinceAwayHandler.DoubleUp", &H::DoubleUp, {});
    operations.RegisterMethod("TimeSinceAwayHandler.DoubleEarnings", &H::DoubleEarnings, {"result"});
    operations.RegisterMethod("TimeSinceAwayHandler.Collect", &H::Collect, {});

    // Handed over as functions, so the state is read when a section is run and not at
    // registration.
    snapshots.Add("vip", [] { return VipSection(); });
    snapshots.Add("offline", [] { return OfflineSection(); });
}

}  // namespace drift
