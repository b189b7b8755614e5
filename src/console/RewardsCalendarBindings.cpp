/*
 * Connects the daily reward and the vault to the console: named operations that act on the active
 * scene's instances, two state sections that read them, and a command that moves one of the two
 * headless clocks. Where a method needs a date or an ad result, the operation takes text and
 * converts it first, so bad text ends in a ConsoleError before the method runs. Register serves
 * the operations and sections, while RegisterCommands needs the console itself, as the clock
 * command reaches the scene's services.
 */
#include "console/RewardsCalendarBindings.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "console/ConsoleError.h"
#include "console/HeadlessConsole.h"
#include "console/JsonReply.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "core/SavedTime.h"
#include "field/Debris.h"
#include "field/DebrisManager.h"
#include "platform/services/Services.h"
#include "rewards/DailyReward.h"
#include "rewards/Vault.h"

namespace drift {

namespace {

using nlohmann::json;
using D = DailyReward;
using V = Vault;

// The swallowed invalid_argument leaves t empty, and the check after it turns that into a
// ConsoleError naming the operation and the text. Other exceptions pass through unchanged.
DateTime ParseDate(std::string_view call, const std::string& text) {
    std::optional<DateTime> t;
    try {
        t = SavedTime::Parse(text);
    } catch (const std::invalid_argument&) {
    }
    if (!t) throw ConsoleError("call " + std::string(call) + ": \"" + text + "\" is no date-time year:month:day:hour:minute:second");
    return *t;
}

// Compares the text with the name of each result, so the match is exact and letter case counts:
// "success" is refused where "Success" is taken.
AdResult ParseResult(const std::string& text) {
    for (AdResult r : {AdResult::Fail, AdResult::Skip, AdResult::Success})
        if (text == AdResultName(r)) return r;
    throw ConsoleError("call Vault.HandleAdResult: result must be Fail, Skip or Success, got \"" + text + "\"");
}

// Gives null when the scene has no daily reward, so a snapshot still works there.
json DailySection() {
    const D* daily = Scene::Active()->Instance<D>();
    if (!daily) return nullptr;
    json days = json::array();
    for (const DailyRewardItem& d : daily->allRewards) {
        json grants = json::array();
        for (const DailyRewardGrant& g : d.grants) grants.push_back(g.Describe());
        days.push_back({{"title", d.Title()}, {"grants", grants}});
    }
    // The stored days count from zero and the player's from one, so both forms are given: a
    // currentDay of 0 is day 1. A lastClaimedDay of 2 gives a streak of 3, and -1 gives 0. The
    // badge is null when there is no symbol, which differs from false for a hidden one.
    return {{"day", daily->currentDay + 1},
            {"currentDay", daily->currentDay},
            {"streak", daily->lastClaimedDay + 1},
            {"lastClaimedDay", daily->lastClaimedDay},
            {"claimable", daily->Claimable()},
            {"lastClaimDate", SavedTime::Format(daily->lastClaimed)},
            {"today", SavedTime::Format(daily->Today())},
            {"badge", daily->notificationSymbol ? json(daily->notificationSymbol->activeSelf()) : json(nullptr)},
            {"days", days}};
}

// Reads through a const pointer, so taking a snapshot can call just the vault's const methods.
// Without a vault in the scene the section is null.
json VaultSection() {
    const V* vault = Scene::Active()->Instance<V>();
    if (!vault) return nullptr;
    return {{"gems", vault->gemsInVault},
            {"pool", vault->poolToAdd},
            {"dailyCount", vault->gemsEarnedToday},
            {"today", SavedTime::Format(vault->today)},
            {"multiplier", JsonReply::Number(vault->Multiplier())},
            {"claimAllPayout", vault->ClaimAllPayout()},
            {"claimAllReady", vault->ClaimAllReady()},
            {"claimTenReady", vault->ClaimTenReady()},
            {"claimTenRest", JsonReply::Number(vault->ClaimTenRestLeft())},
            {"claimTenEnds", SavedTime::Format(vault->tenGemClaimTimer)},
            {"resettingTenTimer", vault->resettingTenTimer}};
}

void RegisterDaily(OperationRegistry& ops) {
    ops.RegisterMethod("DailyReward.OpenMenu", &D::OpenMenu, {});
    ops.RegisterMethod("DailyReward.Close", &D::Close, {});
    ops.RegisterMethod("DailyReward.OpenPopup", &D::OpenPopup, {"index"});
    ops.RegisterMethod("DailyReward.ClaimToday", &D::ClaimToday, {});
    ops.RegisterMethod("DailyReward.ClaimSelected", &D::ClaimSelected, {});
    ops.RegisterMethod("DailyReward.ClosePopup", &D::ClosePopup, {});
    ops.RegisterMethod("DailyReward.Claim", &D::Claim, {"index"});
    // Wrapped because the method takes a DateTime while the console passes text; ParseDate gets
    // the operation's name for its error message.
    ops.RegisterFunction(
        "DailyReward.DaysPassed",
        [](const std::string& from) -> int32_t {
            return OperationRegistry::InstanceFor<D>("DailyReward.DaysPassed").DaysPassed(ParseDate("DailyReward.DaysPassed", from));
        },
        {"from"});
    ops.RegisterMethod("DailyReward.CheckNotification", &D::CheckNotification, {});
    ops.RegisterMethod("DailyReward.SetNotification", &D::SetNotification, {});
    ops.RegisterMethod("DailyReward.RefreshTiles", &D::RefreshTiles, {});
}

void RegisterVault(OperationRegistry& ops) {
    ops.RegisterMethod("Vault.AddGemsToVault", &V::AddGemsToVault, {"count"});
    ops.RegisterMethod("Vault.ClaimGems", &V::ClaimGems, {});
    ops.RegisterMethod("Vault.ClaimTen", &V::ClaimTen, {});
    // The text is turned into an AdResult by ParseResult, so an unknown word throws before
    // HandleAdResult is entered.
    ops.RegisterFunction(
        "Vault.HandleAdResult",
        [](const std::string& result) { OperationRegistry::InstanceFor<V>("Vault.HandleAdResult").HandleAdResult(ParseResult(result)); },
        {"result"});
    ops.RegisterMethod("Vault.SetupButtons", &V::SetupButtons, {});
    ops.RegisterMethod("Vault.CheckTime", &V::CheckTime, {});
    ops.RegisterMethod("Vault.Setup", &V::Setup, {"fresh"});
    ops.RegisterMethod("Vault.OpenScreen", &V::OpenScreen, {});
    ops.RegisterFunction("Vault.FormatMMSS", &V::FormatMMSS, {"seconds"});
    // A console aid to fill the vault the player's way: a debris piece with these yields is made at
    // the field's centre and caught as a tap catches it (gold to the player, gems into the vault).
    // Both fly first: the result is the vault's count before they land.
    ops.RegisterFunction(
        "Vault.CatchDebris",
        [](double gold, double gems) -> json {
            DebrisManager& debris = OperationRegistry::InstanceFor<DebrisManager>("Vault.CatchDebris");
            // The negated comparisons also catch NaN, for which gold >= 0 is false; the isfinite
            // tests then stop infinity. Zero is allowed for either yield.
            if (!(gold >= 0) || !(gems >= 0) || !std::isfinite(gold) || !std::isfinite(gems))
                throw ConsoleError("call Vault.CatchDebris: gold and gems must be finite and not negative");
            Debris* piece = debris.CreateDebris(gold, gems, Vec3{0, 0, 0}, 0);
            if (!piece) throw ConsoleError("call Vault.CatchDebris: the field has no debris of kind 0");
            piece->Claim();
            // Looked up after the claim, so a scene with debris but no vault still catches the
            // piece and replies with null.
            const V* vault = Scene::Active()->Instance<V>();
            return {{"vaultGems", vault ? json(vault->gemsInVault) : json(nullptr)}};
        },
        {"gold", "gems"});
}

// `clock local|trusted SECONDS`.
json ClockCommand(Scene& scene, const ConsoleArgs& args) {
    // Every check comes before the clock is advanced, so a refused command moves nothing. The code
    // relies on args.Fail not returning: past the checks the clock pointer is used without another
    // test.
    args.ExpectCount(2, 2, "local|trusted SECONDS");
    const std::string& which = args.Text(0, "clock");
    const double seconds = args.Number(1, "seconds");
    // NaN needs its own test, since a comparison of it with the limit is false and would let it
    // through. The limit holds in both directions because the absolute value is compared.
    if (!std::isfinite(seconds) || std::fabs(seconds) > HeadlessConsole::kMaxAwaySeconds)
        args.Fail(1, "seconds", "must be within " + std::to_string(int64_t(HeadlessConsole::kMaxAwaySeconds)) + " either way");
    Services& s = scene.services();
    ManualClock* clock = nullptr;
    if (which == "local") clock = s.manualLocalClock();
    else if (which == "trusted") clock = s.manualTrustedClock();
    else args.Fail(0, "clock", "expected local or trusted, got \"" + which + "\"");
    // A null pointer means that the services do not run on a manual clock of this kind, so there
    // is nothing to move.
    if (!clock) args.Fail(0, "clock", "the " + which + " clock here is not a headless one");
    // With -60 the local clock goes back a minute, while the trusted one is refused; 0 passes for
    // both.
    if (which == "trusted" && seconds < 0) args.Fail(1, "seconds", "the trusted clock never runs back");
    // When both pointers name one clock, advancing it would move the two together, which this
    // command must not do.
    if (s.manualLocalClock() == s.manualTrustedClock())
        args.Fail(0, "clock", "the local and trusted clocks are one here; use away");
    clock->Advance(seconds);
    return {{"clock", which}, {"now", clock->Now().ToString()}};
}

}  // namespace

void RewardsCalendarBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    RegisterDaily(operations);
    RegisterVault(operations);
    snapshots.Add("daily", &DailySection);
    snapshots.Add("vault", &VaultSection);
}

void RewardsCalendarBindings::RegisterCommands(HeadlessConsole& console) {
    console.AddCommand("clock", "clock local|trusted SECONDS",
                       "move one headless clock by SECONDS with no frames: the local calendar either way, the "
                       "trusted clock forward only; a day's claimable calendar day is worked out at the next start",
                       &ClockCommand);
}

}  // namespace drift
