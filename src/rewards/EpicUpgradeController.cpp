/*
 * Runs the gem shop from selected offer to granted reward. Select stores the offer's id and fills
 * the popup; Purchase looks that id up again, rechecks the price, takes the gems and runs the
 * offer's actions. selectedID is the state the two share, and an empty one normally means there is
 * nothing to buy. The text helpers turn amounts such as "2hrs" into gold at the field's current
 * income, so the same offer can show different numbers over time.
 */
#include "rewards/EpicUpgradeController.h"

#include <charconv>
#include <cmath>

#include "core/CurrencyController.h"
#include "core/IScreen.h"
#include "core/Sounds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/CoinBurster.h"

namespace drift {

namespace {
// The whole text must be a number: "12" passes, while "12x", " 12", an empty text or a value
// beyond int32_t fails.
bool WholeInt(std::string_view text, int32_t& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

// from_chars also accepts "inf" and "nan", hence the finite check.
bool WholeNumber(std::string_view text, double& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}
}  // namespace

EpicUpgradeController* EpicUpgradeController::Instance() { return Scene::Active()->Instance<EpicUpgradeController>(); }

void EpicUpgradeController::Awake() {
    scene().SetInstance(this);
    // emplace leaves an existing key alone, which is what makes the first offer of a repeated id
    // win. The indices are taken once, so reordering epicUpgrades later would make them point at
    // other offers.
    for (size_t i = 0; i < epicUpgrades.size(); ++i) epicDictionary.emplace(epicUpgrades[i].id, i);
}

const EpicUpgrade* EpicUpgradeController::Find(const std::string& id) const {
    auto it = epicDictionary.find(id);
    return it == epicDictionary.end() ? nullptr : &epicUpgrades[it->second];
}

// Without a ledger the player counts as having 0 gems, so any offer with a price is refused.
double EpicUpgradeController::Gems() const {
    const CurrencyController* ledger = scene().Instance<CurrencyController>();
    return ledger ? ledger->GetCurrency(CurrencyType::Diamonds) : 0.0;
}

bool EpicUpgradeController::CanAfford(const std::string& id) const {
    const EpicUpgrade* offer = Find(id);
    return offer && offer->gemCost <= Gems();
}

void EpicUpgradeController::OpenShop() {
    if (shopScreen) shopScreen->Open();
    OpenOnInstant();
}

void EpicUpgradeController::OpenOnInstant() {
    if (content) content->SetVerticalNormalizedPosition(1);
}

// The order matters: OpenShop scrolls to the top, so the box position has to be set after it.
void EpicUpgradeController::OpenOnBoxes() {
    OpenShop();
    if (content) content->SetVerticalNormalizedPosition(boxPos);
}

void EpicUpgradeController::Select(const std::string& id) {
    const EpicUpgrade* offer = Find(id);
    if (!offer) return;
    // A close still pending from the last purchase must not take this popup away.
    if (closing_) StopRoutine(closing_);
    closing_ = {};
    selectedID = id;
    Sounds::Play(scene(), "Click", 1);
    if (popup) popup->Open();
    if (popupDescription) popupDescription->SetText(PopupText(*offer));
    if (currencyObject) currencyObject->SetActive(offer->displayCurrency);
    if (offer->displayCurrency) {
        if (currencyText) currencyText->SetText(ParseInput(offer->amount));
        if (currencyIcon) currencyIcon->SetSprite(offer->currencyType == CurrencyType::Diamonds ? gemIcon : goldIcon);
    }
    if (costText) costText->SetText(CurrencyController::FormatToString(offer->gemCost));
    // This reflects the gems held at selection; Purchase compares again, as the balance may have
    // changed since.
    if (purchaseButton) purchaseButton->interactable = offer->gemCost <= Gems();
}

bool EpicUpgradeController::Purchase() {
    const EpicUpgrade* offer = Find(selectedID);
    if (!offer || offer->gemCost > Gems()) return false;
    CurrencyController* ledger = scene().Instance<CurrencyController>();
    if (!ledger) return false;
    // Copied because the selection is cleared before the analytics event and the log line use the
    // id. The offer pointer stays usable, since it points into epicUpgrades and not at selectedID.
    const std::string id = selectedID;
    // One press, one purchase: the popup's button stays dead until an offer is selected again.
    selectedID.clear();
    if (purchaseButton) purchaseButton->interactable = false;

    Sounds::Play(scene(), "Click", 1);
    ledger->AddCurrency(-offer->gemCost, CurrencyType::Diamonds, false);
    if (AnalyticsManager* analytics = scene().Instance<AnalyticsManager>())
        analytics->TriggerEvent(AnalyticsEvent::Purchase, {{"PurchaseID", id}, {"GemCost", offer->gemCost}});
    RewardAction::Burst burst;
    if (currencyIcon) {
        const Vec3 at = currencyIcon->gameObject().WorldPosition();
        burst.from = {at.x, at.y};
    }
    burst.minPictures = 5;
    burst.maxPictures = 10;
    RewardAction::RunAll(scene(), offer->onPurchase, burst);
    log().Info("Gem shop: bought \"" + id + "\" for " + CurrencyController::FormatToString(offer->gemCost) + " gems");

    if (popup) {
        popup->Close();
        // Refused while the popup is still opening: close it as soon as it lets us.
        if (popup->IsOpen()) closing_ = StartRoutine(ClosePopupWhenItCan());
    }
    return true;
}

// Retries the close once a frame, for at most 120 frames, so a popup that never lets go cannot
// keep the routine running. Select stops it early when another offer is opened.
Routine EpicUpgradeController::ClosePopupWhenItCan() {
    for (int frame = 0; frame < 120 && popup && popup->IsOpen(); ++frame) {
        co_await NextFrame{};
        popup->Close();
    }
    closing_ = {};
}

void EpicUpgradeController::AddGold(float hours) {
    RewardAction gold;
    gold.kind = RewardAction::Kind::AddGold;
    gold.hours = hours;
    RewardAction::Burst burst;
    if (currencyIcon) {
        const Vec3 at = currencyIcon->gameObject().WorldPosition();
        burst.from = {at.x, at.y};
    }
    burst.minPictures = 5;
    burst.maxPictures = 10;
    gold.Run(scene(), burst);
}

std::string EpicUpgradeController::PopupText(const EpicUpgrade& offer) const {
    return offer.formatDescription ? FormatDescription(offer.description, offer.format) : offer.description;
}

// Text containing "hrs" is read as whole hours: trailing h, r and s characters are cut, so "12hrs"
// gives 12 and then the gold of 12 hours. "12 hrs" keeps its space, fails WholeInt and is returned
// unchanged, as is a bare "hrs". Other text is formatted if it is a plain number and returned as
// it is if not.
std::string EpicUpgradeController::ParseInput(const std::string& text) const {
    if (text.find("hrs") != std::string::npos) {
        const size_t keep = text.find_last_not_of("hrs");
        const std::string_view hours = std::string_view(text).substr(0, keep == std::string::npos ? 0 : keep + 1);
        int32_t n = 0;
        if (!WholeInt(hours, n)) return text;
        return CurrencyController::FormatToString(RewardAction::GoldOfHours(scene(), double(n)));
    }
    double value = 0;
    if (WholeNumber(text, value)) return CurrencyController::FormatToString(value);
    return text;
}

// Fills every "{0}", not just the first. The search resumes after each placeholder in the source
// text, so a "{0}" inside the inserted value is not expanded again.
std::string EpicUpgradeController::FormatDescription(const std::string& description, const std::string& format) const {
    const std::string value = ParseInput(format);
    std::string out;
    size_t from = 0;
    for (size_t at; (at = description.find("{0}", from)) != std::string::npos; from = at + 3)
        out += description.substr(from, at - from) + value;
    return out + description.substr(from);
}

}  // namespace drift
