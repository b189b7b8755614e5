#pragma once
// The VIP categories (one manager per scene, a save participant). Points come from adverts watched to
// their end (AddVIPPoints) and are spent only by Purchase, one level of one category at a time; each
// category's level selects the value other features read (GetValue): the share of offline earnings
// paid, the double-income bonus's minutes, the vault's gem multiplier, debris gold in minutes of income.
//
// The window (OpenScreen) lists one VIPSlot row per template, made from slotTemplate under
// slotListParent. The badge (notificationIcon) shows while some level is affordable and the player
// has not switched it off (notificationToggle).
//
// Save tags: "vipPoints" (double), "vip" + template index in categoryTemplates (int: its level),
// "vipNotify" (bool). A value that cannot be right (points below 0 or not finite, a level outside
// the table) loads as the nearest that can, with a "Damaged save" line; the other tags load as saved.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/ISaveLoad.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "rewards/VIPCategory.h"
#include "rewards/VIPCategoryTemplate.h"

namespace drift {

class IScreen;
class Text;
class Toggle;
class VIPSlot;

class VIPManager : public Component, public ISaveLoad {
public:
    static VIPManager* Instance();

    // Scene data, every category at most once (the first of a repeated category wins). Set before
    // creation, or through SetTemplates afterwards.
    std::vector<VIPCategoryTemplate> categoryTemplates;
    void SetTemplates(std::vector<VIPCategoryTemplate> templates);

    // Scene references (all optional).
    Prefab slotTemplate;                  // a row; its VIPSlot anywhere in it
    GameObject* slotListParent = nullptr;
    IScreen* screen = nullptr;
    Text* currentVIPText = nullptr;       // the point balance
    GameObject* notificationIcon = nullptr;
    Toggle* notificationToggle = nullptr;

    bool showNotification = true;  // saved
    std::vector<VIPSlot*> slotDictionary;  // the rows made, in template order

    // The category's current value; 0 when no template has that category.
    double GetValue(VIPCategory category) const;
    // nullptr when no template has that category.
    const VIPCategoryTemplate* GetTemplate(VIPCategory category) const;
    // The template at that index of categoryTemplates; nullptr outside.
    const VIPCategoryTemplate* GetTemplateAt(int32_t index) const;

    // Adds count points (counts below 1 add nothing) and counts them in the statistic "vipPoints".
    void AddVIPPoints(int32_t count);
    // The balance as a whole number of points (saturating at the int range).
    int32_t GetPoints() const;
    double GetVIPPoints() const { return currentVIPPoints_; }

    // Buys the next level of the template at that index when the balance covers its cost; whether it
    // did. An index outside the table, the highest level or a short balance buy nothing.
    bool Purchase(int32_t index);
    // The same through the category; nothing when no template has it.
    bool Purchase(VIPCategory category);
    // Some template's next level is affordable.
    bool GetVIPAvailable() const;
    void ToggleNotifications(bool show);
    bool BadgeShown() const { return showNotification && GetVIPAvailable(); }

    void OpenScreen();
    // Refreshes the rows (making the missing ones) and the balance label.
    void SetupSlots();

    static std::string LevelTag(size_t index) { return "vip" + std::to_string(index); }
    static constexpr const char* kPointsTag = "vipPoints";
    static constexpr const char* kNotifyTag = "vipNotify";
    static constexpr int32_t kAdvertPoints = 20;  // what each advert watched to its end pays
    void Save(SaveDictionary& saveData) override;
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override;

    std::string TypeName() const override { return "VIPManager"; }

protected:
    void Awake() override;

private:
    void BuildDictionary();
    void RefreshBadge();
    void RefreshBalance();
    std::unordered_map<VIPCategory, size_t> templateDictionary_;
    double currentVIPPoints_ = 0;
};

}  // namespace drift
