/*
 * Draws one list row and turns its button presses into calls on the game. Setup looks the asteroid
 * up by index and paints the parts that stay fixed, then hands over to Refresh, which rereads the
 * asteroid's state, the station's target, the scanner and the currency ledger. The press handlers
 * change nothing in the row themselves, so the effect of a press shows at the next Refresh. The
 * row holds a plain pointer to its asteroid and does not own it.
 */
#include "panels/AsteroidSlot.h"

#include <cmath>

#include "core/CurrencyController.h"
#include "field/Asteroid.h"
#include "field/GameManager.h"
#include "field/MiningStation.h"
#include "field/Outpost.h"
#include "field/ScannerSweep.h"
#include "panels/AsteroidFacts.h"
#include "panels/TierBars.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Text.h"

namespace drift {

namespace {
void Show(Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
void SetText(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
// Without a ledger the balance counts as 0, so a button with a price above 0 is disabled.
double Currency(CurrencyType type) {
    CurrencyController* ledger = CurrencyController::Instance();
    return ledger ? ledger->GetCurrency(type) : 0;
}
}  // namespace

void AsteroidSlot::Setup(int index) {
    asteroidIndex = index;
    GameManager* manager = GameManager::Instance();
    asteroid = manager ? manager->GetAsteroid(index) : nullptr;
    // A row whose lookup fails keeps its old picture, distance and name; the bars and the status
    // line are still redrawn below, the status as UNKNOWN.
    if (asteroid) {
        if (asteroidImage) {
            asteroidImage->SetSprite(asteroid->AsteroidSprite());
            GameObject& picture = asteroidImage->gameObject();
            picture.localRotation = asteroid->Rotation();
            // A scale factor of 1.5 draws the picture at scale 1 and a factor of 3 at scale 2; z
            // stays 1 because the picture is flat.
            const float f = asteroid->ScaleFactor() / 1.5f;
            picture.localScale = {f, f, 1};
        }
        SetText(distanceText, AsteroidFacts::DistanceText(Distance()));
        SetText(nameText, asteroid->AsteroidName());
    }
    ShowTierBars();
    Refresh();
}

void AsteroidSlot::Refresh() {
    ShowStatus();
    ShowButtons();
    // Requiring an asteroid hides the marker on an empty row, whatever index the station reports.
    if (target) target->SetActive(asteroid && StationTargetsThis());
}

double AsteroidSlot::Yield() const { return AsteroidFacts::Yield(asteroid); }
float AsteroidSlot::Distance() const { return AsteroidFacts::Distance(asteroid); }

bool AsteroidSlot::OutpostMining() const {
    GameManager* manager = GameManager::Instance();
    // The lookup is made only for a row with an asteroid, so the starting index of -1 is not
    // passed on.
    const Outpost* outpost = manager && asteroid ? manager->GetOutpostFromAsteroid(asteroidIndex) : nullptr;
    return outpost && outpost->GetCurrentlyMining();
}

bool AsteroidSlot::StationTargetsThis() const {
    MiningStation* station = MiningStation::Instance();
    return station && station->CurrentTarget() == asteroidIndex;
}

int AsteroidSlot::StatusMetric() const {
    if (!asteroid) return 0;
    switch (asteroid->State()) {
        case AsteroidState::Unscanned: return 0;
        case AsteroidState::Scanning: return 1;
        case AsteroidState::Scanned: return 2;
        // One state is split into two sort keys here, 3 for an idle outpost and 4 for a mining
        // one, which is why this case alone needs the outpost lookup.
        case AsteroidState::OutpostBuilt: return OutpostMining() ? 4 : 3;
    }
    // Reached only by a value outside the enum, which then sorts with the unscanned asteroids.
    return 0;
}

std::string AsteroidSlot::StatusText(const Asteroid* asteroid, bool mining) {
    const char* word = "UNKNOWN";
    const char* colour = "red";
    if (asteroid) {
        switch (asteroid->State()) {
            case AsteroidState::Unscanned: word = "UNSCANNED", colour = "red"; break;
            case AsteroidState::Scanning: word = "SCANNING", colour = "orange"; break;
            case AsteroidState::Scanned: word = "SCANNED", colour = "green"; break;
            case AsteroidState::OutpostBuilt:
                word = mining ? "MINING" : "READY TO MINE";
                colour = mining ? "blue" : "purple";
                break;
        }
    }
    // The first > after the colour closes the tag and the next two are shown, as are the two <
    // before the closing tag. A mining outpost therefore reads STATUS: >>MINING<< with the word in
    // blue.
    return std::string("STATUS: <color=") + colour + ">>>" + word + "<<</color>";
}

void AsteroidSlot::ShowTierBars() {
    const Asteroid::Shares shares = AsteroidFacts::Shares(asteroid);
    TierBars::Fill(tierScales, shares);
    for (size_t i = 0; i < tierTexts.size(); ++i) tierTexts[i].Setup(shares[i]);
    // Requested after the texts are set, so that the layout is worked out from the new ones.
    if (numbers) numbers->RequestRebuild();
}

void AsteroidSlot::ShowStatus() { SetText(statusText, StatusText(asteroid, OutpostMining())); }

void AsteroidSlot::ShowButtons() {
    if (!asteroid) return;
    const AsteroidState state = asteroid->State();
    const bool scanning = state == AsteroidState::Scanning;
    const bool scanned = state == AsteroidState::Scanned;
    const bool built = state == AsteroidState::OutpostBuilt;
    Show(scanButton, state == AsteroidState::Unscanned);
    Show(skipScanButton, scanning);
    // The station can be parked on a scanned asteroid with or without an outpost; the button goes
    // away once the station is already there.
    Show(mineButton, (scanned || built) && !StationTargetsThis());
    Show(buildButton, scanned);
    Show(openButton, built);
    if (contentIndicator) contentIndicator->SetActive(scanned || built);
    if (scanPercent) scanPercent->gameObject().SetActive(scanning);

    // The price and the progress are filled in only while the controls that show them are visible.
    if (scanning) {
        const ScannerSweep* scanner = ScannerSweep::Instance();
        const int cost = scanner ? scanner->HurryCost() : 0;
        SetText(scanCost, CurrencyController::FormatToString(cost));
        // A balance equal to the cost is enough.
        if (skipScanButton) skipScanButton->interactable = Currency(CurrencyType::Diamonds) >= cost;
        const float complete = scanner ? scanner->percentComplete : 0;
        // nearbyint takes halves to the even number in the default rounding mode: 0.125 gives 12.5
        // and shows 12%, 0.375 gives 37.5 and shows 38%.
        SetText(scanPercent, "SCANNING: " + std::to_string(int(std::nearbyint(complete * 100.0f))) + "%");
    }
    if (scanned) {
        GameManager* manager = GameManager::Instance();
        const double cost = manager ? manager->NextOutpostCost() : 0;
        SetText(buildCost, CurrencyController::FormatToString(cost));
        if (buildButton) buildButton->interactable = Currency(CurrencyType::Gold) >= cost;
    }
}

void AsteroidSlot::PressScan() {
    if (GameManager* manager = GameManager::Instance()) manager->ScanAsteroid(asteroid);
}

void AsteroidSlot::HurryScan() {
    if (ScannerSweep* scanner = ScannerSweep::Instance()) scanner->Hurry();
}

void AsteroidSlot::MineAsteroid() {
    if (MiningStation* station = MiningStation::Instance()) station->SetTarget(asteroidIndex);
}

void AsteroidSlot::BuildOutpost() {
    if (GameManager* manager = GameManager::Instance()) manager->BuildOutpost(asteroidIndex);
}

void AsteroidSlot::OpenOutpost() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    // The outpost is looked up at the press and not kept in the row; an asteroid without one opens
    // nothing.
    if (Outpost* outpost = manager->GetOutpostFromAsteroid(asteroidIndex)) manager->OpenOutpostMenu(outpost);
}

}  // namespace drift
