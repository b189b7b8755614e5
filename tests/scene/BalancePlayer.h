#pragma once
// A sensible new player, played through the real main scene at 1/60 s frames: taps the station at a
// set rate, scans every rock (nearest first), keeps the station on the richest scanned rock, and
// twice a second buys whatever pays for itself soonest (time to save up for it plus cost over the
// estimated gold per second it adds): a ship (bought, unlocked or from stock) in a free, upgraded or
// newly built outpost slot, a better ship in place of a weaker one, or some levels of a ship type.
// Records where the gold came from (taps or cargo) and when the milestones fell, so balance tests
// can hold the pacing in ranges. Reward habits (RewardHabits, each off unless asked for) add what an
// engaged player does besides: adverts for every UFO boost and the double-income bonus, VIP levels,
// and augments crafted from gems and fitted where they pay most.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boosts/BonusManager.h"
#include "boosts/BoostManager.h"
#include "boosts/EventPather.h"
#include "core/Tier.h"
#include "field/Debris.h"
#include "platform/services/ScriptedAdNetwork.h"
#include "rewards/AdHub.h"
#include "rewards/AugmentManager.h"
#include "rewards/VIPManager.h"
#include "rewards/Vault.h"

#include "field/Asteroid.h"
#include "field/GameManager.h"
#include "field/MiningStation.h"
#include "field/Outpost.h"
#include "fleet/ResearchManager.h"
#include "platform/services/Services.h"
#include "fleet/ShipManager.h"
#include "platform/widgets/Button.h"
#include "records/AchievementController.h"
#include "scene/PlayerDriver.h"

namespace drift::test {

// What the player does with the rewards, each habit on its own switch.
//   boosts    taps every UFO and watches its advert to the end; keeps the double-income bonus running
//             (its advert watched whenever the bonus is on offer and an advert is ready)
//   vip       spends VIP points, a level at a time, on the cheaper next level of BONUS TIME and DEBRIS
//             GOLD (bonus time on a tie), and taps every piece of debris (the debris level pays only
//             through claimed pieces); points come only from adverts, so without boosts it has none
//   augments  claims achievement and vault gems, crafts common augments at 25 gems, merges with CRAFT
//             ALL, and fits the best augments in stock into the outposts with the most gold a second
struct RewardHabits {
    bool boosts = false;
    bool vip = false;
    bool augments = false;

    bool Any() const { return boosts || vip || augments; }
    // "none", or habit names joined by commas ("boosts,vip,augments"); nullopt for anything else.
    static std::optional<RewardHabits> Parse(std::string_view list) {
        RewardHabits h;
        if (list == "none") return h;
        while (!list.empty()) {
            const size_t comma = list.find(',');
            const std::string_view name = list.substr(0, comma);
            if (name == "boosts") h.boosts = true;
            else if (name == "vip") h.vip = true;
            else if (name == "augments") h.augments = true;
            else return std::nullopt;
            if (comma == std::string_view::npos) break;
            list.remove_prefix(comma + 1);
            if (list.empty()) return std::nullopt;  // a trailing comma
        }
        return h;
    }
    std::string Name() const {
        std::string s;
        for (auto [on, name] : {std::pair{boosts, "boosts"}, {vip, "vip"}, {augments, "augments"}})
            if (on) s += (s.empty() ? "" : ",") + std::string(name);
        return s.empty() ? "none" : s;
    }
};

// How often each habit paid off.
struct RewardCounts {
    int ufoBoosts = 0;      // UFO boosts run
    int bonuses = 0;        // double-income bonuses run
    int vipLevels = 0;      // VIP levels bought
    int debris = 0;         // debris pieces claimed
    int achievementGems = 0;  // achievement tiers claimed
    int vaultClaims = 0;
    int crafted = 0;        // augments crafted (commons and merges)
    int fitted = 0;         // augments fitted into outposts
};

struct BalanceRun {
    // Seconds from the start of play; -1 when it did not happen.
    double firstScan = -1;
    std::vector<double> outpostBuilt;       // per outpost, in build order
    double firstShip = -1;
    std::vector<double> unlocked;           // per ship type (type 0 starts unlocked: 0)
    std::vector<double> ringOpened;         // when the field grew by a ring of rocks, in order
    // Cumulative gold by source, sampled once a second (index = whole seconds of play).
    std::vector<double> tapGold, cargoGold;
    std::vector<std::string> log;           // purchases, in order
    int researched = 0;                     // researches started

    double OutpostAt(size_t i) const { return i < outpostBuilt.size() ? outpostBuilt[i] : -1; }
    // Gold a minute from each source over the minute before `second` (or as much of it as was played).
    double TapRate(int second) const { return Rate(tapGold, second); }
    double CargoRate(int second) const { return Rate(cargoGold, second); }

private:
    static double Rate(const std::vector<double>& v, int second) {
        if (v.empty()) return 0;
        const int end = std::min(second, int(v.size()) - 1);
        const int start = std::max(0, end - 60);
        return end > start ? (v[end] - v[start]) / (end - start) * 60 : 0;
    }
};

class BalancePlayer {
public:
    BalancePlayer(uint64_t seed, double tapsPerSecond) : p_(seed), rate_(tapsPerSecond) {
        start_ = p_.Now();
        run_.unlocked.assign(size_t(Ships().TotalShips()), -1);
        for (int k = 0; k < Ships().TotalShips(); ++k)
            if (Ships().Level(k) >= 0) run_.unlocked[k] = 0;
    }

    // Plays whole seconds until `done` holds or `maxSeconds` of play have passed; whether it held.
    bool PlayUntil(const std::function<bool(const BalanceRun&)>& done, double maxSeconds) {
        while (!done(run_)) {
            if (Played() >= maxSeconds) return false;
            PlayUntil(std::min(maxSeconds, std::floor(Played()) + 1));
        }
        return true;
    }

    // Plays until `seconds` of play have passed; may be called again to play on.
    void PlayUntil(double seconds) {
        Button* tap = p_.Find("WorldCanvas/StationPanel/TapButton")->GetComponent<Button>();
        while (Played() < seconds) {
            if (Played() >= nextDecision_) {
                Decide();
                nextDecision_ += 0.5;
            }
            if (p_.Now() >= nextTap_) {
                const double before = p_.ledger().totalGoldEver;
                if (tap->Click()) {
                    tapTotal_ += p_.ledger().totalGoldEver - before;
                    nextTap_ = std::max(nextTap_ + 1.0 / rate_, p_.Now() - 1.0 / rate_);
                } else {
                    nextTap_ = p_.Now();
                }
            }
            p_.scene.Step(PlayerDriver::kFrame);
            // Research ends on the trusted clock: it moves with play, as on the console.
            if (ManualClock* clock = p_.scene.services().manualTrustedClock()) clock->Advance(PlayerDriver::kFrame);
            Sample();
        }
    }

    // With spending stopped: gold a minute from taps and from cargo over the next `seconds`.
    std::pair<double, double> MeasureWithoutSpending(double seconds) {
        spending_ = false;
        const double tap0 = tapTotal_, cargo0 = CargoTotal(), from = Played();
        PlayUntil(from + seconds);
        spending_ = true;
        return {(tapTotal_ - tap0) / seconds * 60, (CargoTotal() - cargo0) / seconds * 60};
    }
    // Stops spending once a ship flies from an outpost (for measuring the first ship on its own).
    void StopSpendingAfterFirstShip() { stopAfterFirstShip_ = true; }
    // Also keeps a research running (the cheapest affordable item).
    void AlsoResearch() { research_ = true; }
    // Also uses the rewards as the habits say.
    void AlsoUseRewards(RewardHabits habits) { habits_ = habits; }
    const RewardCounts& Rewards() const { return rewards_; }

    const BalanceRun& Run() const { return run_; }
    void PrintPurchases() const {
        for (const std::string& line : run_.log) std::printf("    %s\n", line.c_str());
    }
    PlayerDriver& Driver() { return p_; }
    double Played() const { return p_.Now() - start_; }
    double EstimatedPerMinute() { return p_.game().GetTotalGPS() * 60; }

    // One line per ship type: level and copies flying.
    std::string Fleet() {
        std::string s;
        for (int k = 0; k < Ships().TotalShips(); ++k) {
            if (Ships().Level(k) < 0) continue;
            int flying = 0;
            for (int o = 0; o < p_.game().GetOutpostCount(); ++o)
                for (int slot = 0; slot < Outpost::kShipSlots; ++slot)
                    if (p_.game().GetOutpost(o)->GetShipAtIndex(slot) == k) ++flying;
            char buf[96];
            std::snprintf(buf, sizeof buf, "%s%s L%d x%d", s.empty() ? "" : ", ", Ships().GetShip(k).shipName.c_str(),
                          Ships().Level(k) + 1, flying);
            s += buf;
        }
        return s;
    }
    // One line of the timeline: income by source over the last minute, the estimate, the field.
    void PrintMark() {
        const int second = int(Played());
        std::printf("  %5.1f min: taps %5.0f/min, cargo %6.0f/min (estimate %6.0f/min); outposts %s; %s\n", Played() / 60,
                    run_.TapRate(second), run_.CargoRate(second), EstimatedPerMinute(), Outposts().c_str(), Fleet().c_str());
    }
    void PrintMilestones() const {
        std::printf("  first scan %.0f s, first outpost %.0f s, first ship %.0f s, outposts 2-4 at %.0f, %.0f, %.0f s; unlocks at",
                    run_.firstScan, run_.OutpostAt(0), run_.firstShip, run_.OutpostAt(1), run_.OutpostAt(2), run_.OutpostAt(3));
        for (double t : run_.unlocked) std::printf(" %.0f", t);
        std::printf(" s\n");
    }

    // The lowest level any research type has reached (-1 when the scene has no research); per type,
    // the highest level of its items.
    int LowestResearchTypeLevel() const {
        ResearchManager* r = ResearchManager::Instance();
        if (!r || r->ItemCount() == 0) return -1;
        std::vector<int> byType(5, 0);
        for (int i = 0; i < r->ItemCount(); ++i) {
            const size_t t = size_t(r->GetResearch(i).researchType);
            if (t < byType.size()) byType[t] = std::max(byType[t], r->Level(i));
        }
        return *std::min_element(byType.begin(), byType.end());
    }
    std::string ResearchLevels() const {
        ResearchManager* r = ResearchManager::Instance();
        std::string s;
        for (int i = 0; r && i < r->ItemCount(); ++i)
            s += (i ? ", " : "") + r->GetResearch(i).displayName + " " + std::to_string(r->Level(i));
        return s;
    }
    // Achievements whose next tier can be claimed now (the player never claims), of how many.
    std::pair<int, int> ClaimableAchievements() const {
        AchievementController* a = AchievementController::Instance();
        if (!a) return {0, 0};
        int claimable = 0;
        for (const Achievement& ach : a->achievements)
            if (a->GetClaimable(ach.id)) ++claimable;
        return {claimable, int(a->achievements.size())};
    }

    // Outposts by level as the player sees them (level 1 = one ship slot).
    std::string Outposts() {
        std::string s;
        for (int o = 0; o < p_.game().GetOutpostCount(); ++o)
            s += (o ? "," : "") + std::string("L") + std::to_string(p_.game().GetOutpost(o)->Level() + 1);
        return s;
    }

private:
    struct Action {
        double cost = 0;
        double gain = 0;  // estimated gold per second added
        std::function<void()> run;
        std::string what;
        // The outpost build or upgrade that makes room for the ship, part of `cost`.
        double slotCost = 0;
        std::function<void()> provideSlot;
        std::string slotWhat;

        Action() = default;
        Action(double c, double g, std::function<void()> r, std::string w)
            : cost(c), gain(g), run(std::move(r)), what(std::move(w)) {}
    };
    struct SlotChoice {
        double cost = 0;        // gold to make the slot usable
        Outpost* outpost = nullptr;  // null: a new outpost on `asteroid`
        Asteroid* asteroid = nullptr;
        int slot = 0;
        int replaces = -1;      // the ship type put back into stock
    };

    static ShipManager& Ships() { return *ShipManager::Instance(); }

    double CargoTotal() { return p_.ledger().totalGoldEver - tapTotal_; }

    void Sample() {
        const size_t second = size_t(Played());
        while (run_.tapGold.size() <= second) {
            run_.tapGold.push_back(tapTotal_);
            run_.cargoGold.push_back(CargoTotal());
        }
    }

    void Decide() {
        GameManager& gm = p_.game();
        if (rocks_ < 0) rocks_ = gm.AsteroidCount();
        if (gm.AsteroidCount() > rocks_) {
            rocks_ = gm.AsteroidCount();
            run_.ringOpened.push_back(Played());
        }
        if (!gm.Scanning()) {
            if (Asteroid* next = NearestUnscanned()) gm.ScanAsteroid(next);
        }
        if (run_.firstScan < 0 && gm.GetScannedAsteroid()) run_.firstScan = Played();
        AimStation();
        UseRewards();
        if (!spending_ || (stopAfterFirstShip_ && run_.firstShip >= 0)) return;
        if (research_) Research();
        // Spend while the best buy is affordable; otherwise save for it, building its outpost or
        // upgrading its outpost as soon as that part alone is affordable.
        for (int guard = 0; guard < 20; ++guard) {
            Action best = BestAction();
            if (!best.run) return;
            if (best.cost > p_.Gold()) {
                if (best.slotCost > 0 && best.slotCost <= p_.Gold()) {
                    best.provideSlot();
                    Log(best.slotWhat, best.slotCost, 0);
                }
                return;
            }
            best.run();
            Log(best.what, best.cost, best.gain);
        }
    }

    // Keeps one research running once a ship flies: the cheapest item (tap items count five times their
    // price) that a fifth of its gold pays for.
    void Research() {
        ResearchManager* r = ResearchManager::Instance();
        if (!r || r->isResearching || run_.firstShip < 0) return;
        // The field's own income first (holds, engines, sensors); the tap items only when they are cheap.
        auto price = [&](int i) {
            const ResearchType t = r->GetResearch(i).researchType;
            const bool tap = t == ResearchType::TapSpeed || t == ResearchType::TapEfficiency;
            return r->GetCost(i) * (tap ? 5 : 1);
        };
        int best = -1;
        for (int i = 0; i < r->ItemCount(); ++i)
            if (!r->AtMax(i) && (best < 0 || price(i) < price(best))) best = i;
        if (best < 0 || price(best) > 0.2 * p_.Gold()) return;
        const double cost = r->GetCost(best);
        r->StartResearch(best);
        ++run_.researched;
        Log("research " + r->GetResearch(best).displayName + " to level " + std::to_string(r->Level(best) + 1), cost, 0);
    }

    void Log(const std::string& what, double cost, double gain) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "%6.0f s  %-44s %8.0f gold  +%.2f g/s", Played(), what.c_str(), cost, gain);
        run_.log.push_back(buf);
    }

    // Gold a second coming in now: taps over the last half minute (or what was played of it) plus
    // the outposts' estimate.
    double IncomeRate() {
        const size_t n = run_.tapGold.size();
        const size_t from = n > 31 ? n - 31 : 0;
        const double taps = n > from + 1 ? (run_.tapGold[n - 1] - run_.tapGold[from]) / double(n - 1 - from) : 0;
        return std::max(0.01, taps + p_.game().GetTotalGPS());
    }

    Asteroid* NearestUnscanned() {
        GameManager& gm = p_.game();
        Asteroid* best = nullptr;
        float bestDistance = 1e9f;
        for (int i = 0; i < gm.AsteroidCount(); ++i) {
            Asteroid* a = gm.GetAsteroid(i);
            if (a->State() != AsteroidState::Unscanned) continue;
            const float d = Vec3::Distance(a->gameObject().WorldPosition(), gm.FogCentre());
            if (d < bestDistance) bestDistance = d, best = a;
        }
        return best;
    }

    static bool Known(const Asteroid* a) {
        return a->State() == AsteroidState::Scanned || a->State() == AsteroidState::OutpostBuilt;
    }

    // The station mines the scanned rock whose tons are worth most at full heat.
    void AimStation() {
        MiningStation* station = MiningStation::Instance();
        GameManager& gm = p_.game();
        int best = -1;
        double bestValue = 0;
        for (int i = 0; i < gm.AsteroidCount(); ++i) {
            Asteroid* a = gm.GetAsteroid(i);
            if (!Known(a)) continue;
            const double v = a->MineAmount(1, station->maxEfficiency);
            if (v > bestValue * 1.02) bestValue = v, best = i;
        }
        if (best >= 0 && best != station->CurrentTarget()) station->SetTarget(best);
    }

    double ShipGps(int type, int level, const Asteroid* rock) const {
        return rock->GetGoldEarnedPerSecond(Ships().GetMiningSpeed(type, level), Ships().GetEfficiency(type, level));
    }
    // What-if for an outpost's estimate: one slot holding another type, one type at another level.
    struct Change {
        int slot = -1;
        int type = -1;
        int levelledType = -1;
        int level = 0;
    };
    // An outpost's estimate after a change, the cargo route's throttle included.
    double OutpostGps(Outpost* o) const { return OutpostGps(o, Change{}); }
    double OutpostGps(Outpost* o, Change c) const {
        double gps = 0, mined = 0;
        for (int slot = 0; slot < Outpost::kShipSlots; ++slot) {
            const int k = slot == c.slot ? c.type : o->GetShipAtIndex(slot);
            if (k < 0) continue;
            const int level = k == c.levelledType ? c.level : Ships().Level(k);
            gps += ShipGps(k, level, o->asteroid);
            mined += 0.5 * Ships().GetMiningSpeed(k, level);
        }
        if (mined <= 0) return 0;
        const double fill = o->cargo.maxCapacity / mined;
        const double travel = o->totalDistance / o->cargoSpeed;
        return fill >= travel ? gps : gps * fill / travel;
    }

    std::vector<SlotChoice> SlotChoices() {
        GameManager& gm = p_.game();
        std::vector<SlotChoice> out;
        for (int i = 0; i < gm.GetOutpostCount(); ++i) {
            Outpost* o = gm.GetOutpost(i);
            bool free = false;
            for (int slot = 0; slot <= std::min(o->Level(), Outpost::kShipSlots - 1); ++slot) {
                const int k = o->GetShipAtIndex(slot);
                if (k < 0 && !free) {
                    out.push_back({0, o, o->asteroid, slot, -1});
                    free = true;
                }
                if (k >= 0) out.push_back({0, o, o->asteroid, slot, k});
            }
            if (!free && o->Level() < Outpost::maxLevel) out.push_back({o->GetUpgradeCost(), o, o->asteroid, o->Level() + 1, -1});
        }
        // The richest scanned rock without an outpost, for the next outpost.
        Asteroid* rock = nullptr;
        double bestValue = 0;
        for (int i = 0; i < gm.AsteroidCount(); ++i) {
            Asteroid* a = gm.GetAsteroid(i);
            if (a->State() != AsteroidState::Scanned) continue;
            const double v = a->MineAmount(1, 10);
            if (v > bestValue) bestValue = v, rock = a;
        }
        if (rock) out.push_back({gm.NextOutpostCost(), nullptr, rock, 0, -1});
        return out;
    }

    // The buy that pays for itself soonest from now: seconds to save up for it plus seconds for its
    // added income to repay it.
    Action BestAction() {
        Action best;
        double bestScore = 1e300;
        const double gold = p_.Gold(), income = IncomeRate();
        auto consider = [&](Action a) {
            if (a.gain <= 0 || a.cost < 0) return;
            const double score = std::max(0.0, a.cost - gold) / income + a.cost / a.gain;
            if (score < bestScore) bestScore = score, best = std::move(a);
        };
        const std::vector<SlotChoice> slots = SlotChoices();
        for (int k = 0; k < Ships().TotalShips(); ++k) {
            const bool locked = Ships().Level(k) < 0;
            const double acquire = locked ? Ships().GetLevelUpCost(k, 1) : Ships().Count(k) > 0 ? 0 : Ships().GetCostToPurchase(k);
            const int level = locked ? 0 : Ships().Level(k);
            for (const SlotChoice& s : slots) {
                if (s.replaces == k) continue;
                double gain;
                if (s.outpost) {
                    gain = OutpostGps(s.outpost, {s.slot, k, k, level}) - OutpostGps(s.outpost);
                } else {
                    gain = ShipGps(k, level, s.asteroid);
                }
                Action a(acquire + s.cost, gain, [this, k, locked, s] { Place(k, locked, s); }, Describe(k, locked, s));
                if (s.cost > 0) {
                    a.slotCost = s.cost;
                    a.provideSlot = [this, s] { ProvideSlot(s); };
                    a.slotWhat = s.outpost ? "upgrade outpost " + std::to_string(s.outpost->index + 1) : "build outpost";
                }
                consider(std::move(a));
            }
            if (!locked) ConsiderLevels(k, consider);
        }
        return best;
    }

    template <class F>
    void ConsiderLevels(int k, F& consider) {
        GameManager& gm = p_.game();
        const int level = Ships().Level(k);
        std::vector<int> steps = {1, 2, 3, 4};
        const int toBoundary = Ships().GetNextBoundary(level) - level;
        if (toBoundary > 4 && toBoundary <= 60) steps.push_back(toBoundary);
        for (int n : steps) {
            double gain = 0;
            for (int i = 0; i < gm.GetOutpostCount(); ++i) {
                Outpost* o = gm.GetOutpost(i);
                gain += OutpostGps(o, {-1, -1, k, level + n}) - OutpostGps(o);
            }
            const double cost = Ships().GetLevelUpCost(k, n);
            consider(Action(cost, gain, [k, n] { Ships().UpgradeBy(k, n); },
                            Ships().GetShip(k).shipName + " +" + std::to_string(n) + " to L" + std::to_string(level + n + 1)));
        }
    }

    Outpost* ProvideSlot(const SlotChoice& s) {
        GameManager& gm = p_.game();
        if (!s.outpost) {
            gm.BuildOutpost(s.asteroid->Index());
            run_.outpostBuilt.push_back(Played());
            return gm.GetOutpost(gm.GetOutpostCount() - 1);
        }
        if (s.cost > 0) s.outpost->Upgrade();
        return s.outpost;
    }

    void Place(int k, bool locked, const SlotChoice& s) {
        Outpost* o = ProvideSlot(s);
        if (locked) {
            Ships().UpgradeBy(k, 1);
            run_.unlocked[k] = Played();
        } else if (Ships().Count(k) == 0) {
            Ships().Purchase(k);
        }
        Ships().SetTarget(o, s.slot);
        Ships().SelectShip(k);
        if (o->GetShipAtIndex(s.slot) != k || Ships().Count(k) < 0)
            ADD_FAILURE() << "could not place " << Ships().GetShip(k).shipName << " in slot " << s.slot << " of " << o->OutpostName();
        if (run_.firstShip < 0) run_.firstShip = Played();
    }

    std::string Describe(int k, bool locked, const SlotChoice& s) const {
        std::string what = (locked ? "unlock " : Ships().Count(k) > 0 ? "stock " : "buy ") + Ships().GetShip(k).shipName;
        if (!s.outpost) return what + " + new outpost";
        what += " -> outpost " + std::to_string(s.outpost->index + 1);
        if (s.cost > 0) what += " (upgrade)";
        if (s.replaces >= 0) what += " (replaces " + Ships().GetShip(s.replaces).shipName + ")";
        return what;
    }

    // ---- Reward habits (through the widgets and operations a player reaches) ----

    void UseRewards() {
        if (!habits_.Any()) return;
        CountRunningBoosts();
        if (habits_.boosts) WatchAdverts();
        if (habits_.vip) {
            BuyVIPLevels();
            ClaimDebris();
        }
        if (habits_.augments && Played() >= nextAugmentCheck_) {
            nextAugmentCheck_ = Played() + 5;
            UseAugments();
        }
    }

    void CountRunningBoosts() {
        const BoostManager* ufo = BoostManager::Instance();
        const BonusManager* bonus = BonusManager::Instance();
        const bool ufoRunning = ufo && ufo->boostState == BoostState::Running;
        const bool bonusRunning = bonus && bonus->state == BoostState::Running;
        if (ufoRunning && !ufoRunning_) ++rewards_.ufoBoosts;
        if (bonusRunning && !bonusRunning_) ++rewards_.bonuses;
        ufoRunning_ = ufoRunning;
        bonusRunning_ = bonusRunning;
    }

    bool Open(const std::string& path) {
        GameObject* g = p_.scene.Find(path);
        return g && g->activeInHierarchy();
    }
    // Presses the button at path when it takes presses; whether it did.
    bool PressIfReady(const std::string& path) {
        GameObject* g = p_.scene.Find(path);
        Button* b = g ? g->GetComponent<Button>() : nullptr;
        return b && b->IsInteractable() && b->Click();
    }

    // One step a decision, as a player's taps come one after another: the advert on screen is
    // watched to its end; a flying UFO is tapped, then its window's watch button; the bonus on offer
    // is opened from its HUD button, then watched.
    void WatchAdverts() {
        ScriptedAdNetwork* network = p_.scene.services().scriptedAdverts();
        if (!network) return;
        if (network->AdvertOnScreen()) {
            network->Play(ScriptedAdNetwork::Viewer::WatchToEnd);
            return;
        }
        BoostManager* ufo = BoostManager::Instance();
        if (ufo && ufo->boostState == BoostState::Available && ufo->OfferPending() && ufo->eventPath && ufo->eventPath->pathing) {
            if (!Open("Canvas/Screens/BoostWindow"))
                ufo->eventPath->Tap();
            else
                PressIfReady("Canvas/Screens/BoostWindow/WatchButton");
            return;
        }
        BonusManager* bonus = BonusManager::Instance();
        if (!bonus || bonus->state != BoostState::Available || !AdHub::Ready()) return;
        if (!Open("Canvas/Screens/BonusWindow"))
            PressIfReady("Canvas/HUD/BonusButton");
        else
            PressIfReady("Canvas/Screens/BonusWindow/WatchButton");
    }

    void BuyVIPLevels() {
        VIPManager* vip = VIPManager::Instance();
        if (!vip) return;
        for (int guard = 0; guard < 20; ++guard) {
            const VIPCategoryTemplate* time = vip->GetTemplate(VIPCategory::BoostTime);
            const VIPCategoryTemplate* debris = vip->GetTemplate(VIPCategory::Debris);
            auto cost = [](const VIPCategoryTemplate* t) { return t && !t->MaxLevel() ? t->GetCost() : 1e300; };
            const VIPCategory pick = cost(debris) < cost(time) ? VIPCategory::Debris : VIPCategory::BoostTime;
            if (!vip->Purchase(pick)) return;
            ++rewards_.vipLevels;
        }
    }

    void ClaimDebris() {
        for (Debris* d : p_.scene.FindActiveObjectsOfType<Debris>()) {
            if (d->Claimed() || !d->isActiveAndEnabled()) continue;
            d->Claim();
            ++rewards_.debris;
        }
    }

    static double Gems() { return CurrencyController::Instance()->GetCurrency(CurrencyType::Diamonds); }

    void UseAugments() {
        if (AchievementController* a = AchievementController::Instance())
            for (const Achievement& ach : a->achievements)
                while (a->Claim(ach.id)) ++rewards_.achievementGems;
        if (Vault* vault = Vault::Instance(); vault && vault->ClaimAllReady()) {
            vault->ClaimGems();
            ++rewards_.vaultClaims;
        }
        AugmentManager* augments = AugmentManager::Instance();
        if (!augments) return;
        // A common for the best open slot while the gems last; merges once four of a tier wait.
        // (With every open slot filled, the common waits in stock for a merge, of the effect that
        // would pay more in the weakest slot of the richest outpost.)
        for (int guard = 0; guard < 40 && Gems() >= 25; ++guard) {
            const auto empty = BestSlot(Tier::Common);
            const auto trial = empty ? empty : BestSlot(Tier::Legendary);
            const AugmentEffect effect = trial ? BetterEffect(*trial) : AugmentEffect::Efficiency;
            if (!augments->CraftAugment(effect, Tier::Common)) break;
            ++rewards_.crafted;
            if (empty) Fit(*empty, effect, Tier::Common);
        }
        if (augments->GetAnyCraftable()) rewards_.crafted += augments->CraftAll();
        // The best of the stock into the best place for it.
        for (int t = int(Tier::Legendary); t > int(Tier::Common); --t)
            for (AugmentEffect effect : {AugmentEffect::MineSpeed, AugmentEffect::Efficiency})
                for (int guard = 0; guard < 10 && augments->GetCount(effect, Tier(t)) > 0; ++guard) {
                    const auto target = BestSlot(Tier(t));
                    if (!target) break;
                    Fit(*target, effect, Tier(t));
                }
        Refit();
    }

    // New rings bring richer rocks: an augment in an outpost that a richer one has outgrown (half its
    // gold a second or less) moves there, into an empty slot or in place of a lower tier (NONE on
    // the old slot, then fitted from the stock).
    void Refit() {
        AugmentManager* augments = AugmentManager::Instance();
        GameManager& gm = p_.game();
        for (int i = 0; i < gm.GetOutpostCount(); ++i) {
            Outpost* from = gm.GetOutpost(i);
            for (int slot = 0; slot < Outpost::kAugmentSlots; ++slot) {
                const Augment* fitted = from->GetAugment(slot);
                if (!fitted) continue;
                const Augment moving = *fitted;
                const auto target = BestSlot(moving.augmentTier);
                if (!target || target->outpost == from ||
                    target->outpost->GetTotalGoldPerSecond() < 2 * from->GetTotalGoldPerSecond())
                    continue;
                augments->RemoveAugment(from, slot);
                Fit(*target, moving.augmentEffect, moving.augmentTier);
            }
        }
    }

    struct AugmentSlot {
        Outpost* outpost = nullptr;
        int slot = 0;
    };
    // An open augment slot of the richest outpost that has one empty or holding a lower tier than
    // `tier` (the lowest such slot first); none when every open slot holds `tier` or better.
    std::optional<AugmentSlot> BestSlot(Tier tier) {
        GameManager& gm = p_.game();
        std::optional<AugmentSlot> best;
        double bestGps = -1;
        for (int i = 0; i < gm.GetOutpostCount(); ++i) {
            Outpost* o = gm.GetOutpost(i);
            const double gps = o->GetTotalGoldPerSecond();
            if (gps <= bestGps) continue;
            int pick = -1;
            for (int slot = 0; slot < o->AugmentsAvailable(); ++slot) {
                const Augment* fitted = o->GetAugment(slot);
                if (!fitted) {
                    pick = slot;
                    break;
                }
                if (int(fitted->augmentTier) < int(tier) &&
                    (pick < 0 || int(fitted->augmentTier) < int(o->GetAugment(pick)->augmentTier)))
                    pick = slot;
            }
            if (pick < 0) continue;
            best = AugmentSlot{o, pick};
            bestGps = gps;
        }
        return best;
    }
    // MINING SPEED or EFFICIENCY, whichever raises the outpost's gold a second more as a common in the
    // slot (a what-if on the outpost, put back at once: a cargo run that cannot keep up gains
    // nothing from faster mining).
    AugmentEffect BetterEffect(AugmentSlot at) {
        Outpost* o = at.outpost;
        const std::optional<Augment> was = o->GetAugment(at.slot) ? std::optional<Augment>(*o->GetAugment(at.slot)) : std::nullopt;
        auto with = [&](AugmentEffect effect) {
            o->SetAugment(at.slot, Augment(effect, Tier::Common));
            return o->GetTotalGoldPerSecond();
        };
        const double speed = with(AugmentEffect::MineSpeed), efficiency = with(AugmentEffect::Efficiency);
        if (was)
            o->SetAugment(at.slot, *was);
        else
            o->RemoveAugment(at.slot);
        return speed > efficiency ? AugmentEffect::MineSpeed : AugmentEffect::Efficiency;
    }
    void Fit(AugmentSlot at, AugmentEffect effect, Tier tier) {
        AugmentManager* augments = AugmentManager::Instance();
        const int before = augments->GetCount(effect, tier);
        augments->EquipAugment(at.outpost, effect, tier, at.slot);
        if (augments->GetCount(effect, tier) < before) ++rewards_.fitted;
    }

    PlayerDriver p_;
    double rate_;
    double start_ = 0;
    double nextTap_ = 0;
    double nextDecision_ = 0;
    double tapTotal_ = 0;
    bool spending_ = true;
    bool research_ = false;
    bool stopAfterFirstShip_ = false;
    int rocks_ = -1;  // the field's rocks at the last decision
    BalanceRun run_;
    RewardHabits habits_;
    RewardCounts rewards_;
    bool ufoRunning_ = false, bonusRunning_ = false;
    double nextAugmentCheck_ = 0;
};

}  // namespace drift::test
