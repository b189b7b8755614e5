/*
 * Fills one row of the outpost list and opens that outpost's panel when the row is pressed. The
 * row keeps only an index and looks the outpost up through GameManager on each use, so no outpost
 * pointer is held between calls. Setup has to store the index before anything else, because both
 * the name and Refresh depend on that lookup.
 */
#include "panels/OutpostTab.h"

#include "core/ColourHelper.h"
#include "core/CurrencyController.h"
#include "field/GameManager.h"
#include "field/Outpost.h"
#include "panels/AsteroidFacts.h"
#include "panels/TierBars.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/AugmentManager.h"

namespace drift {

Outpost* OutpostTab::Target() const {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->GetOutpost(index) : nullptr;
}

Asteroid* OutpostTab::TargetAsteroid() const {
    Outpost* outpost = Target();
    return outpost ? outpost->asteroid : nullptr;
}

void OutpostTab::Setup(OutpostUI* ui, int outpostIndex) {
    uiRef = ui;
    index = outpostIndex;
    // The name is written here and not in Refresh, so a later change of name shows only after
    // another Setup.
    if (Outpost* outpost = Target(); outpost && outpostNameText) outpostNameText->SetText(outpost->OutpostName());
    Refresh();
}

void OutpostTab::Refresh() {
    Outpost* outpost = Target();
    if (!outpost) return;
    if (earningText) earningText->SetText(CurrencyController::FormatToString(outpost->GetTotalGoldPerSecond()) + "/sec");
    // Levels count from zero, so currentLevel 0 reads "LEVEL 1".
    if (levelText) levelText->SetText("LEVEL " + std::to_string(outpost->currentLevel + 1));
    TierBars::Fill(tierScales, AsteroidFacts::Shares(outpost->asteroid));
    ShowAugments(*outpost);
}

void OutpostTab::ShowAugments(const Outpost& outpost) {
    const int available = outpost.AugmentsAvailable();
    const AugmentManager* kinds = AugmentManager::Instance();
    const ColourHelper* colours = ColourHelper::Instance();
    for (int i = 0; i < int(augments.size()); ++i) {
        Image* icon = augments[size_t(i)];
        if (!icon) continue;
        // Slots at or past the available count are treated as empty: with 2 available, icons 2 to
        // 4 are hidden without asking the outpost.
        const Augment* fitted = i < available ? outpost.GetAugment(i) : nullptr;
        icon->gameObject().SetActive(fitted != nullptr);
        if (!fitted) continue;
        icon->SetSprite(kinds ? kinds->GetSymbol(fitted->augmentEffect) : AugmentManager::kFallbackSymbol);
        icon->color = colours ? colours->GetTierColour(fitted->augmentTier) : Color::White();
    }
}

void OutpostTab::Select() {
    GameManager* manager = GameManager::Instance();
    if (Outpost* outpost = Target(); manager && outpost) manager->OpenOutpostMenu(outpost);
}

}  // namespace drift
