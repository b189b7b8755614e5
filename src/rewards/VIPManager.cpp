/*
 * Holds the VIP point balance and the category levels, and brings the window and the badge up to
 * date after a change to either. AddVIPPoints raises the balance and Purchase trades it for a
 * level; both then run SetupSlots, which hands the new balance to the rows, and RefreshBadge.
 * templateDictionary_ maps a category to its index in categoryTemplates, so Awake and SetTemplates
 * rebuild it. The templates must be in place before Load, which writes the saved levels into them
 * by index.
 */
#include "rewards/VIPManager.h"

#include <cmath>
#include <cstdint>

#include "core/CurrencyController.h"
#include "core/IScreen.h"
#include "core/Sounds.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "records/StatTracker.h"
#include "rewards/VIPSlot.h"

namespace drift {

VIPManager* VIPManager::Instance() { return Scene::Active()->Instance<VIPManager>(); }

void VIPManager::Awake() {
    scene().SetInstance(this);
    BuildDictionary();
    RefreshBadge();
}

void VIPManager::SetTemplates(std::vector<VIPCategoryTemplate> templates) {
    categoryTemplates = std::move(templates);
    BuildDictionary();
    RefreshBadge();
}

// emplace leaves an existing key alone, so of two templates with the same category the lookups
// find the first. The map holds indexes, as pointers would dangle once SetTemplates replaces the
// vector.
void VIPManager::BuildDictionary() {
    templateDictionary_.clear();
    for (size_t i = 0; i < categoryTemplates.size(); ++i) templateDictionary_.emplace(categoryTemplates[i].category, i);
}

const VIPCategoryTemplate* VIPManager::GetTemplate(VIPCategory category) const {
    auto it = templateDictionary_.find(category);
    return it == templateDictionary_.end() ? nullptr : &categoryTemplates[it->second];
}

const VIPCategoryTemplate* VIPManager::GetTemplateAt(int32_t index) const {
    if (index < 0 || size_t(index) >= categoryTemplates.size()) return nullptr;
    return &categoryTemplates[size_t(index)];
}

double VIPManager::GetValue(VIPCategory category) const {
    const VIPCategoryTemplate* t = GetTemplate(category);
    return t ? t->GetValue() : 0.0;
}

int32_t VIPManager::GetPoints() const {
    // Written as a negation so that a NaN balance also gives 0. The next line saturates before the
    // cast, as converting a double beyond the int range is undefined.
    if (!(currentVIPPoints_ > 0)) return 0;
    return currentVIPPoints_ >= double(INT32_MAX) ? INT32_MAX : int32_t(currentVIPPoints_);
}

void VIPManager::AddVIPPoints(int32_t count) {
    if (count <= 0) return;
    currentVIPPoints_ += count;
    StatTracker::Increment("vipPoints", count);
    SetupSlots();  // an open window shows what the points now buy
    RefreshBadge();
}

bool VIPManager::Purchase(int32_t index) {
    if (index < 0 || size_t(index) >= categoryTemplates.size()) return false;
    VIPCategoryTemplate& t = categoryTemplates[size_t(index)];
    // Refuses the highest level as well as a short balance. Past this line the balance is at least
    // the cost, so the subtraction below cannot take it under 0.
    if (!t.GetPurchasable(currentVIPPoints_)) return false;
    // Read before the level rises, since GetCost follows currentLevel: going from level 2 to 3
    // costs costs[2], not costs[3].
    const double cost = t.GetCost();
    Sounds::Play(scene(), "Milestone", 0.75f);
    t.currentLevel += 1;
    currentVIPPoints_ -= cost;
    SetupSlots();
    RefreshBadge();
    return true;
}

bool VIPManager::Purchase(VIPCategory category) {
    auto it = templateDictionary_.find(category);
    return it != templateDictionary_.end() && Purchase(int32_t(it->second));
}

bool VIPManager::GetVIPAvailable() const {
    for (const VIPCategoryTemplate& t : categoryTemplates)
        if (t.GetPurchasable(currentVIPPoints_)) return true;
    return false;
}

void VIPManager::ToggleNotifications(bool show) {
    showNotification = show;
    if (notificationToggle) notificationToggle->SetIsOnWithoutNotify(show);
    RefreshBadge();
}

void VIPManager::RefreshBadge() {
    if (notificationIcon) notificationIcon->SetActive(BadgeShown());
}

void VIPManager::RefreshBalance() {
    if (currentVIPText) currentVIPText->SetText(CurrencyController::FormatToString(currentVIPPoints_));
}

void VIPManager::OpenScreen() {
    SetupSlots();
    if (screen) screen->Open();
}

// Rows are appended in template order, so slotDictionary[i] shows template i. A later call
// refreshes the rows that exist and makes only the missing ones.
void VIPManager::SetupSlots() {
    RefreshBalance();
    for (size_t i = 0; i < categoryTemplates.size(); ++i) {
        if (i < slotDictionary.size()) {
            slotDictionary[i]->Refresh(currentVIPPoints_);
            continue;
        }
        if (!slotTemplate || !slotListParent) return;
        GameObject* row = scene().Instantiate(slotTemplate, slotListParent);
        VIPSlot* slot = row ? row->GetComponentInChildren<VIPSlot>(true) : nullptr;
        // Stops instead of going on to the next template: a skipped row would leave the later
        // slots at the wrong index in slotDictionary.
        if (!slot) {
            log().Error("VIPManager: the row template has no VIPSlot");
            return;
        }
        row->SetName(std::string("VIP") + std::to_string(i));
        slot->Setup(this, int32_t(i), currentVIPPoints_);
        slotDictionary.push_back(slot);
    }
}

// ---- Save ----

void VIPManager::Save(SaveDictionary& saveData) {
    saveData.Add(kPointsTag, currentVIPPoints_);
    // Levels are saved by position, not by category, so reordering categoryTemplates would give a
    // saved level to a different category.
    for (size_t i = 0; i < categoryTemplates.size(); ++i) saveData.Add(LevelTag(i), categoryTemplates[i].currentLevel);
    saveData.Add(kNotifyTag, showNotification);
}

void VIPManager::Load(SaveDataWrapper loadedData) {
    double points = loadedData.LoadData<double>(kPointsTag, 0.0);
    if (!std::isfinite(points) || points < 0) {
        loadedData.ReportDamage(kPointsTag, "VIP points must be a finite number not below 0; read as 0");
        points = 0;
    }
    currentVIPPoints_ = points;
    for (size_t i = 0; i < categoryTemplates.size(); ++i) {
        VIPCategoryTemplate& t = categoryTemplates[i];
        const std::string tag = LevelTag(i);
        int32_t level = loadedData.LoadData<int32_t>(tag, 0);
        // With ten values the highest level is 9, so a saved 12 loads as 9 and a saved -1 as 0.
        if (level < 0 || level > t.HighestLevel()) {
            const int32_t kept = level < 0 ? 0 : t.HighestLevel();
            loadedData.ReportDamage(tag, "VIP level " + std::to_string(level) + " is outside 0 to " +
                                             std::to_string(t.HighestLevel()) + "; read as " + std::to_string(kept));
            level = kept;
        }
        t.currentLevel = level;
    }
    showNotification = loadedData.LoadData<bool>(kNotifyTag, true);
    if (notificationToggle) notificationToggle->SetIsOnWithoutNotify(showNotification);
    SetupSlots();
    RefreshBadge();
}

void VIPManager::LoadDefault() {
    currentVIPPoints_ = 0;
    for (VIPCategoryTemplate& t : categoryTemplates) t.currentLevel = 0;
    showNotification = true;
    if (notificationToggle) notificationToggle->SetIsOnWithoutNotify(true);
    SetupSlots();
    RefreshBadge();
}

}  // namespace drift
