/*
 * Runs the achievements: it makes one row per identifier, fills the rows from the statistics, pays
 * claims and saves the claimed tiers. Awake builds achievementDictionary, and lookups, claims,
 * Save and Load all go through it, so it has to run before them. Progress lives only in each
 * achievement's currentTier; the rows are a view that Setup writes again after a claim, a load, a
 * change of number form, or a second with the screen open.
 */
#include "records/AchievementController.h"

#include <cmath>

#include "core/CurrencyController.h"
#include "core/CurrencyControllerStatics.h"
#include "core/IScreen.h"
#include "core/Sounds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/LayoutGroup.h"
#include "records/AchievementSlot.h"
#include "records/StatTracker.h"

namespace drift {

namespace {
bool IsWholeInt(double v) {
    // Accepts 3.0 but not 2.5, NaN or 2147483648. The range test is what makes the cast to int32_t
    // in Load well defined.
    return std::isfinite(v) && v >= -2147483648.0 && v <= 2147483647.0 && v == std::trunc(v);
}
}  // namespace

AchievementController* AchievementController::Instance() {
    return Scene::Active()->Instance<AchievementController>();
}

void AchievementController::Awake() {
    scene().SetInstance(this);
    // Goals and counts are amounts: a change of the number form redoes them at once.
    notation_.Bind(scene().Statics<CurrencyControllerStatics>().OnNotationChanged, [this] { Setup(); });
    for (size_t i = 0; i < achievements.size(); ++i) {
        const Achievement& a = achievements[i];
        // emplace leaves an existing entry alone and returns false, so a repeated identifier keeps
        // its first index and gets no second row.
        if (!achievementDictionary.emplace(a.id, i).second) continue;
        // The identifier is registered by now, so claims and saving work even without a template
        // or parent for the rows.
        if (!slotTemplate || !parent) continue;
        GameObject* row = scene().Instantiate(slotTemplate, parent);
        AchievementSlot* slot = row ? row->GetComponentInChildren<AchievementSlot>(true) : nullptr;
        if (!slot) {
            log().Error("AchievementController: the row template has no AchievementSlot");
            continue;
        }
        row->SetName(a.id);  // the console and tests find a row by its achievement
        slot->SetTierCount(int(a.tierRequirements.size()));
        achievementSlotDictionary.emplace(a.id, slot);
        achievementSlots.push_back(slot);
    }
}

void AchievementController::Start() {
    Setup();
    StartRoutine(RefreshWhileOpen());
}

Routine AchievementController::RefreshWhileOpen() {
    for (;;) {
        co_await WaitSeconds{1};
        // The routine keeps running while the screen is closed, but skips the work.
        if (achievementScreen && achievementScreen->IsOpen()) Setup();
    }
}

void AchievementController::OpenScreen() {
    if (achievementScreen) achievementScreen->Open();
    // Fills the rows at once rather than at the routine's next tick, up to a second later.
    Setup();
}

double AchievementController::StatOf(const Achievement& a) const {
    StatTracker* stats = scene().Instance<StatTracker>();
    // Without a tracker each statistic reads as 0, which meets no requirement above 0.
    return stats ? stats->GetStat(a.statID) : 0.0;
}

void AchievementController::Setup() {
    for (size_t i = 0; i < achievements.size(); ++i) {
        const Achievement& a = achievements[i];
        auto it = achievementSlotDictionary.find(a.id);
        // A repeated id after the first has no row of its own.
        if (it == achievementSlotDictionary.end() || achievementDictionary.at(a.id) != i) continue;
        // Once all tiers are claimed, currentTier is one past the end and the lookups give the
        // last tier's text and numbers. The row therefore needs IsMax to tell that state apart.
        it->second->Setup(a.GetFormatedTextAtTier(a.currentTier), a.currentTier, StatOf(a),
                          a.GetReqAtTier(a.currentTier), a.GetRewardAtTier(a.currentTier), a.id, this, a.IsMax());
    }
    if (parent)
        if (LayoutGroup* layout = parent->GetComponent<LayoutGroup>()) layout->Rebuild();
}

const Achievement* AchievementController::Find(const std::string& id) const {
    auto it = achievementDictionary.find(id);
    // Points into the achievements vector, so it holds only until that vector is resized or
    // replaced.
    return it == achievementDictionary.end() ? nullptr : &achievements[it->second];
}

Achievement* AchievementController::FindMutable(const std::string& id) {
    return const_cast<Achievement*>(Find(id));
}

bool AchievementController::GetClaimable(const std::string& id) const {
    const Achievement* a = Find(id);
    // currentTier 4 still allows the fifth claim; at 5 the claim is refused, however many tiers
    // are listed.
    return a && a->currentTier <= kMaxClaimedTier && a->GetHasEnoughForNext(StatOf(*a));
}

bool AchievementController::Claim(const std::string& id) {
    // Checked here too, not only by the row's button: the console reaches Claim directly, and a
    // claim must never pay a tier that was not earned or pay the last tier twice.
    if (!GetClaimable(id)) return false;
    Achievement* a = FindMutable(id);
    Sounds::Play(scene(), "Click", 1);
    if (CurrencyController* ledger = scene().Instance<CurrencyController>())
        ledger->AddCurrency(double(a->GetRewardAtTier(a->currentTier)), CurrencyType::Diamonds, false);
    a->currentTier += 1;
    Setup();
    return true;
}

int AchievementController::GetCurrentLevel(const std::string& id) const {
    const Achievement* a = Find(id);
    return a ? a->currentTier : -1;
}

// Walks the dictionary rather than the vector, so a repeated identifier is asked about once.
bool AchievementController::GetAchievementReady() const {
    for (const auto& [id, index] : achievementDictionary)
        if (GetClaimable(id)) return true;
    return false;
}

void AchievementController::Save(SaveDictionary& saveData) {
    // Going through the dictionary writes each tag once, with the tier of the entry that owns the
    // identifier.
    for (const auto& [id, index] : achievementDictionary) saveData.Add(Tag(id), achievements[index].currentTier);
}

// Sets every registered achievement, so no progress from before the load survives: a missing entry
// becomes 0, and a damaged one is reported and read as 0. A tier above the achievement's count is
// kept as it is; IsMax then holds and the lookups stay on the last tier.
void AchievementController::Load(SaveDataWrapper loadedData) {
    for (const auto& [id, index] : achievementDictionary) {
        Achievement& a = achievements[index];
        const std::string tag = Tag(id);
        const SaveValue* saved = loadedData.Find(tag);
        if (!saved) {
            a.currentTier = 0;
            continue;
        }
        int32_t tier = 0;
        // A whole number stored as a double, such as 3.0, is accepted as tier 3.
        if (const int32_t* i = std::get_if<int32_t>(saved)) tier = *i;
        else if (const double* d = std::get_if<double>(saved); d && IsWholeInt(*d)) tier = int32_t(*d);
        else loadedData.ReportDamage(tag, "the claimed tier is not a whole number; read as 0");
        if (tier < 0) {
            loadedData.ReportDamage(tag, "the claimed tier " + std::to_string(tier) + " is negative; read as 0");
            tier = 0;
        }
        a.currentTier = tier;
    }
    Setup();
}

}  // namespace drift
