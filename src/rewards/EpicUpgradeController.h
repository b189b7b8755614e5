#pragma once
// The gem shop (one per scene): offers bought with gems (scene data, data/gemshop.json). A row's
// button selects its offer, which opens the confirmation popup; the popup's buy button pays the
// price, reports the "Purchase" analytics event and grants the offer's actions. Gems are the only
// price. A buy is refused (nothing paid, nothing granted) for no selected offer or fewer gems than
// the price; a buy clears the selection, so a second press of the same button before the popup is
// gone buys nothing.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "rewards/EpicUpgrade.h"

namespace drift {

class Button;
class GameObject;
class Image;
class IScreen;
class ScrollView;
class Text;

class EpicUpgradeController : public Component {
public:
    static EpicUpgradeController* Instance();

    // Scene data: read at creation (the first offer of a repeated id wins).
    std::vector<EpicUpgrade> epicUpgrades;
    std::map<std::string, size_t> epicDictionary;  // id -> index in epicUpgrades

    std::string selectedID;

    // Popup parts (each optional).
    IScreen* popup = nullptr;
    Text* popupDescription = nullptr;
    Text* currencyText = nullptr;
    Text* costText = nullptr;
    GameObject* currencyObject = nullptr;
    Image* currencyIcon = nullptr;
    std::string goldIcon = "coin";
    std::string gemIcon = "gem";
    Button* purchaseButton = nullptr;

    // Shop parts.
    IScreen* shopScreen = nullptr;
    ScrollView* content = nullptr;
    float boxPos = 0.75625f;

    // Opens the shop screen at its top.
    void OpenShop();
    void Select(const std::string& id);
    // True when the selected offer was bought.
    bool Purchase();
    // Gold worth hours of the field's current income, as a burst of 5 to 9 coins from the popup's icon.
    void AddGold(float hours);
    void OpenOnInstant();
    void OpenOnBoxes();

    const EpicUpgrade* Find(const std::string& id) const;
    // The offer exists and the player holds at least its price in gems.
    bool CanAfford(const std::string& id) const;
    // The popup text of an offer.
    std::string PopupText(const EpicUpgrade& offer) const;
    std::string ParseInput(const std::string& text) const;
    std::string FormatDescription(const std::string& description, const std::string& format) const;

    std::string TypeName() const override { return "EpicUpgradeController"; }

protected:
    void Awake() override;

private:
    double Gems() const;
    Routine ClosePopupWhenItCan();
    RoutineHandle closing_;
};

}  // namespace drift
