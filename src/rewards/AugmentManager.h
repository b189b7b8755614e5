#pragma once
// The augment kinds of the scene and the player's stock of augments, counted per effect and tier
// (counts, not objects: fitted augments belong to their outposts). One per scene; a save
// participant under "augmentInv". Crafting: a common augment costs 25 gems, any higher tier takes
// four of the tier below of the same effect. Fitting moves one augment from the stock into an
// outpost slot, and the one it replaces back.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ISaveLoad.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "rewards/AugmentTemplate.h"

namespace drift {

class IAugmentSlots;

class AugmentManager : public Component, public ISaveLoad {
public:
    static AugmentManager* Instance();

    static constexpr const char* kSaveTag = "augmentInv";
    static constexpr int kTierCount = 5;
    static constexpr double kCommonGemCost = 25;
    static constexpr int kMergeCount = 4;

    // Scene data; the first template of each effect wins. Set before creation, or through
    // SetTemplates afterwards.
    std::vector<AugmentTemplate> allAugments;
    void SetTemplates(std::vector<AugmentTemplate> templates);

    // Raised after every change of the stock (a craft, a fit, an augment won, a load), so the
    // windows that show counts redraw them.
    Event<> onStockChange;

    // The magnitude (a percentage) of an effect at a tier; 0 without a template or outside its tiers.
    float GetMagnitude(AugmentEffect effect, Tier tier) const;

    // --- The stock: how many augments of an effect and tier the player holds (0 outside the
    // effects/tiers; adding there does nothing).
    int32_t GetCount(AugmentEffect effect, Tier tier) const;
    void AddAugment(AugmentEffect effect, Tier tier);

    // --- Crafting. Common: at least 25 gems, spent. Higher tier t: at least 4 of tier t-1 of the
    // effect, taken. CraftAugment answers false and changes nothing when it is not possible
    // (instantSave is kept for callers and does nothing: the stock is saved with the game).
    bool GetCanCraft(AugmentEffect effect, Tier tier) const;
    bool CraftAugment(AugmentEffect effect, Tier tier, bool instantSave = false);
    // Whether some merge (uncommon and up) is possible; gem crafting does not count.
    bool GetAnyCraftable() const;
    // For each effect, tiers 1..4 in rising order, each crafted while possible: merges cascade
    // (16 common become 1 rare). Answers how many crafts were done.
    int32_t CraftAll();

    // --- Fitting. Equip takes one (effect, tier) from the stock into the slot, returning the
    // augment it replaces; nothing without one in stock, without an outpost, or for a slot the
    // outpost has not opened (its augment would count while no panel shows it). Remove returns the
    // slot's augment to the stock; nothing for an empty slot.
    void EquipAugment(IAugmentSlots* outpost, AugmentEffect effect, Tier tier, int32_t index);
    void RemoveAugment(IAugmentSlots* outpost, int32_t index);

    // Picture and description of an effect. Without a template for the effect (no augment data in
    // the scene) they fall back to kFallbackSymbol and "+{0}% " + the effect's words, so panels still
    // say what an augment does. The magnitude is written with at most 7 significant digits ("12.5", "5").
    std::string GetSymbol(AugmentEffect effect) const;
    std::string GetDescription(AugmentEffect effect, float magnitude) const;
    std::string GetDescription(AugmentEffect effect, Tier tier) const {
        return GetDescription(effect, GetMagnitude(effect, tier));
    }
    // "EPIC <name> AUGMENT": the tier's word (COMMON for a value outside the tiers) and the
    // template's name (the effect's words without a template).
    std::string GetFormattedName(AugmentEffect effect, Tier tier) const;
    static std::string EffectWords(AugmentEffect effect);
    static std::string TierWord(Tier tier);
    static constexpr const char* kFallbackSymbol = "augment";

    // --- Stock text ("augmentInv"): effect~tier~count for every count above 0, joined by "#",
    // effects 0..3 and tiers 0..4 in order; the empty text for an empty stock.
    std::string SaveStock() const;
    // Reads the stock text: each well-formed entry replaces that count. An entry with fewer than
    // three fields or fields that are not integers, an effect or tier outside the stock, or a
    // negative count is skipped, reported through `report` when given, and the rest still loads.
    void LoadStock(std::string_view text, const SaveDataWrapper* report = nullptr);

    void Save(SaveDictionary& saveData) override;
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override {}

    std::string TypeName() const override { return "AugmentManager"; }

protected:
    void Awake() override;

private:
    void BuildTemplates();
    const AugmentTemplate* Find(AugmentEffect effect) const;
    int32_t* Slot(AugmentEffect effect, Tier tier);
    void Changed() { onStockChange.Raise(); }

    std::unordered_map<AugmentEffect, size_t> augmentTemplates_;
    int32_t inventoryMatrix_[kAugmentEffectCount][kTierCount] = {};
};

}  // namespace drift
