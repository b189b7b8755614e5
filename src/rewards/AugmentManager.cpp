/*
 * Keeps the stock of augments as a matrix of counts by effect and tier, and looks up the templates
 * that give those augments magnitudes and texts. Crafting, fitting, winning and loading all edit
 * the matrix and then raise onStockChange through Changed. Slot and GetCount check the indices
 * with InStock before touching the matrix. Template lookups go through an index into allAugments,
 * which has to be rebuilt whenever that list changes. Saving writes the counts above 0 as text,
 * which LoadStock reads back entry by entry.
 */
#include "rewards/AugmentManager.h"

#include <cstdint>

#include "core/CurrencyController.h"
#include "core/FieldText.h"
#include "platform/engine/Scene.h"
#include "rewards/IAugmentSlots.h"

namespace drift {

namespace {
// Takes plain integers so that numbers read from a save can be checked before they are cast or
// used as indices.
bool InStock(int effect, int tier) {
    return effect >= 0 && effect < kAugmentEffectCount && tier >= 0 && tier < AugmentManager::kTierCount;
}

// Without a ledger the balance reads as 0, which makes gem crafting unavailable rather than an
// error.
double Gems() {
    CurrencyController* ledger = CurrencyController::Instance();
    return ledger ? ledger->GetCurrency(CurrencyType::Diamonds) : 0.0;
}
}  // namespace

AugmentManager* AugmentManager::Instance() { return Scene::Active()->Instance<AugmentManager>(); }

// The index is built from the allAugments set before creation; a list assigned later must come
// through SetTemplates, or Find would use stale positions.
void AugmentManager::Awake() {
    scene().SetInstance(this);
    BuildTemplates();
}

void AugmentManager::SetTemplates(std::vector<AugmentTemplate> templates) {
    allAugments = std::move(templates);
    BuildTemplates();
}

void AugmentManager::BuildTemplates() {
    augmentTemplates_.clear();
    // emplace leaves an existing key alone, which is what makes the first template of an effect
    // win. Positions are stored, not pointers, so they refer to whatever allAugments holds now.
    for (size_t i = 0; i < allAugments.size(); ++i) augmentTemplates_.emplace(allAugments[i].augmentEffect, i);
}

// The pointer leads into allAugments and stays valid only until that list is replaced, so callers
// use it at once and do not keep it.
const AugmentTemplate* AugmentManager::Find(AugmentEffect effect) const {
    auto it = augmentTemplates_.find(effect);
    return it == augmentTemplates_.end() ? nullptr : &allAugments[it->second];
}

// The writable way into the matrix; null for an effect or tier outside it, which callers must test
// before use.
int32_t* AugmentManager::Slot(AugmentEffect effect, Tier tier) {
    const int e = static_cast<int>(effect), t = static_cast<int>(tier);
    return InStock(e, t) ? &inventoryMatrix_[e][t] : nullptr;
}

float AugmentManager::GetMagnitude(AugmentEffect effect, Tier tier) const {
    const AugmentTemplate* t = Find(effect);
    return t ? t->GetEffectAtTier(tier) : 0.0f;
}

int32_t AugmentManager::GetCount(AugmentEffect effect, Tier tier) const {
    const int e = static_cast<int>(effect), t = static_cast<int>(tier);
    return InStock(e, t) ? inventoryMatrix_[e][t] : 0;
}

void AugmentManager::AddAugment(AugmentEffect effect, Tier tier) {
    int32_t* count = Slot(effect, tier);
    if (!count) return;
    // A full count stays at INT32_MAX, as incrementing it would overflow a signed integer.
    if (*count < INT32_MAX) ++*count;
    Changed();
}

// ---- Crafting ---------------------------------------------------------------------------------------

bool AugmentManager::GetCanCraft(AugmentEffect effect, Tier tier) const {
    const int e = static_cast<int>(effect), t = static_cast<int>(tier);
    if (!InStock(e, t)) return false;
    // Common must be handled first: it has no tier below, and t - 1 would index -1.
    if (t == 0) return Gems() >= kCommonGemCost;
    return inventoryMatrix_[e][t - 1] >= kMergeCount;
}

bool AugmentManager::CraftAugment(AugmentEffect effect, Tier tier, bool /*instantSave*/) {
    if (!GetCanCraft(effect, tier)) return false;
    const int e = static_cast<int>(effect), t = static_cast<int>(tier);
    if (inventoryMatrix_[e][t] == INT32_MAX) return false;  // nothing is spent on a count that cannot grow
    // Instance is not null here: without a ledger Gems answers 0, which is under the 25 needed, so
    // GetCanCraft has already refused.
    if (t == 0) CurrencyController::Instance()->AddCurrency(-kCommonGemCost, CurrencyType::Diamonds, false);
    else inventoryMatrix_[e][t - 1] -= kMergeCount;
    ++inventoryMatrix_[e][t];
    Changed();
    return true;
}

// Starts at tier 1, so a player with plenty of gems but fewer than four of everything gets false.
bool AugmentManager::GetAnyCraftable() const {
    for (int e = 0; e < kAugmentEffectCount; ++e)
        for (int t = 1; t < kTierCount; ++t)
            if (GetCanCraft(static_cast<AugmentEffect>(e), static_cast<Tier>(t))) return true;
    return false;
}

// Rising tier order lets the results of one tier feed the next. With 21 common of an effect, tier
// 1 is crafted 5 times (1 common left), tier 2 once (1 uncommon left), and the answer is 6.
// Starting at tier 1 keeps gems from being spent. The inner loop ends because each craft takes
// four from a finite count. onStockChange is raised once per craft, not once per call.
int32_t AugmentManager::CraftAll() {
    int32_t crafts = 0;
    for (int e = 0; e < kAugmentEffectCount; ++e)
        for (int t = 1; t < kTierCount; ++t)
            while (CraftAugment(static_cast<AugmentEffect>(e), static_cast<Tier>(t))) ++crafts;
    return crafts;
}

// ---- Fitting ----------------------------------------------------------------------------------------

void AugmentManager::EquipAugment(IAugmentSlots* outpost, AugmentEffect effect, Tier tier, int32_t index) {
    int32_t* count = Slot(effect, tier);
    // Every refusal happens before the first change, so a rejected fit leaves both stock and
    // outpost as they were.
    if (!outpost || !count || *count <= 0) return;
    if (index < 0 || index >= outpost->AugmentsAvailable()) return;
    if (const Augment* fitted = outpost->GetAugment(index)) {
        const Augment previous = *fitted;  // read before the slot changes
        // The replaced augment goes back before the new one is taken. When both are the same
        // effect and tier the two steps meet on one count: a stock of 1 goes to 2 and back to 1. A
        // replaced augment outside the matrix has no count to return to.
        if (int32_t* back = Slot(previous.augmentEffect, previous.augmentTier); back && *back < INT32_MAX) ++*back;
    }
    --*count;
    outpost->SetAugment(index, Augment(effect, tier));
    Changed();
}

void AugmentManager::RemoveAugment(IAugmentSlots* outpost, int32_t index) {
    if (!outpost) return;
    const Augment* fitted = outpost->GetAugment(index);
    if (!fitted) return;
    // The stock is credited first because fitted points at the outpost's augment, which the call
    // below takes away.
    if (int32_t* back = Slot(fitted->augmentEffect, fitted->augmentTier); back && *back < INT32_MAX) ++*back;
    outpost->RemoveAugment(index);
    Changed();
}

// ---- Texts ------------------------------------------------------------------------------------------

std::string AugmentManager::GetSymbol(AugmentEffect effect) const {
    const AugmentTemplate* t = Find(effect);
    // A template with an empty symbol falls back too, not just a missing template.
    return t && !t->symbol.empty() ? t->symbol : kFallbackSymbol;
}

std::string AugmentManager::GetDescription(AugmentEffect effect, float magnitude) const {
    const AugmentTemplate* t = Find(effect);
    std::string text = t ? t->descriptionFormat : "+{0}% " + EffectWords(effect);
    const std::string number = FieldText::Float7(magnitude);
    // The search resumes behind the inserted number, so replaced text is not scanned again; 3 is
    // the length of "{0}". "+{0}% mining speed" with 12.5 becomes "+12.5% mining speed".
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

std::string AugmentManager::GetFormattedName(AugmentEffect effect, Tier tier) const {
    const AugmentTemplate* t = Find(effect);
    // Without a template, an epic Capacity augment reads "EPIC CARGO CAPACITY AUGMENT".
    return TierWord(tier) + " " + (t ? t->name : EffectWords(effect)) + " AUGMENT";
}

std::string AugmentManager::TierWord(Tier tier) {
    switch (tier) {
        case Tier::Common: return "COMMON";
        case Tier::Uncommon: return "UNCOMMON";
        case Tier::Rare: return "RARE";
        case Tier::Epic: return "EPIC";
        case Tier::Legendary: return "LEGENDARY";
    }
    // Reached by a number cast to Tier that matches none of the cases.
    return "COMMON";
}

std::string AugmentManager::EffectWords(AugmentEffect effect) {
    switch (effect) {
        case AugmentEffect::MineSpeed: return "MINING SPEED";
        case AugmentEffect::FlySpeed: return "SHIP SPEED";
        case AugmentEffect::Capacity: return "CARGO CAPACITY";
        case AugmentEffect::Efficiency: return "EFFICIENCY";
    }
    return "MINING SPEED";
}

// ---- Save -------------------------------------------------------------------------------------------

std::string AugmentManager::SaveStock() const {
    // Two common MineSpeed and one epic Capacity give "0~0~2#2~3~1".
    std::string text;
    for (int e = 0; e < kAugmentEffectCount; ++e)
        for (int t = 0; t < kTierCount; ++t) {
            if (inventoryMatrix_[e][t] <= 0) continue;
            if (!text.empty()) text += "#";
            text += std::to_string(e) + "~" + std::to_string(t) + "~" + std::to_string(inventoryMatrix_[e][t]);
        }
    return text;
}

void AugmentManager::LoadStock(std::string_view text, const SaveDataWrapper* report) {
    if (text.empty()) return;
    auto skip = [&](const std::string& entry, const std::string& why) {
        if (report) report->ReportDamage(kSaveTag, "entry \"" + entry + "\" " + why + "; skipped");
        else log().Warning(std::string(kSaveTag) + ": entry \"" + entry + "\" " + why + "; skipped");
    };
    for (const std::string& entry : FieldText::Split(text, '#')) {
        const std::vector<std::string> f = FieldText::Split(entry, '~');
        int effect = 0, tier = 0, count = 0;
        // Fields past the third are ignored, so "1~2~7~9" reads like "1~2~7": seven rare FlySpeed.
        if (f.size() < 3 || !FieldText::TryParseInt(f[0], effect) || !FieldText::TryParseInt(f[1], tier) ||
            !FieldText::TryParseInt(f[2], count)) {
            skip(entry, "is not effect~tier~count");
            continue;
        }
        // An effect past the stock would end the load here and lose the entries after it.
        if (!InStock(effect, tier)) {
            skip(entry, "names no effect 0-3 and tier 0-4");
            continue;
        }
        if (count < 0) {
            skip(entry, "has a negative count");
            continue;
        }
        // Assigns rather than adds, so a pair listed twice ends with its last count.
        inventoryMatrix_[effect][tier] = count;
    }
    // Raised once after the whole text, so listeners see the finished stock and not a half-loaded
    // one.
    Changed();
}

void AugmentManager::Save(SaveDictionary& saveData) { saveData.Add(kSaveTag, SaveStock()); }

void AugmentManager::Load(SaveDataWrapper loadedData) {
    LoadStock(loadedData.LoadData(kSaveTag, ""), &loadedData);
}

}  // namespace drift
