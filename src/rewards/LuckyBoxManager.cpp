/*
 * Takes lucky boxes from award to reveal. Awarded tiers enter boxQueue; ShowBox takes one, draws
 * and credits its augments and starts the arrival, and a tap then starts the routine that lays out
 * and reveals the tiles. PressDone moves on to the next queued box or hides the view. state_
 * decides which input counts at each stage, and routine_ holds the timed step in progress. Since
 * contents are credited when a box is shown, boxQueue must hold only boxes whose augments are
 * still owed.
 */
#include "rewards/LuckyBoxManager.h"

#include <charconv>

#include "core/ColourHelper.h"
#include "core/FieldText.h"
#include "core/IScreen.h"
#include "core/Sounds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "records/StatTracker.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/AugmentCatalogue.h"
#include "rewards/AugmentDisplay.h"
#include "rewards/AugmentManager.h"
#include "rewards/RewardDisplay.h"

namespace drift {

namespace {
void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

bool ParseInt(std::string_view text, int32_t& out) {
    // Parsing stops at the first character that is no digit, so comparing the end refuses text
    // such as "3x". A leading space or plus sign fails as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}
}  // namespace

LuckyBoxManager* LuckyBoxManager::Instance() { return Scene::Active()->Instance<LuckyBoxManager>(); }

void LuckyBoxManager::Awake() {
    scene().SetInstance(this);
    SetTemplates(std::move(boxTemplates));
}

void LuckyBoxManager::SetTemplates(std::vector<LuckyBoxTemplate> templates) {
    boxTemplates = std::move(templates);
    boxDictionary_.clear();
    // The index stores positions in boxTemplates, so changing that vector directly leaves the
    // index stale; go through SetTemplates. emplace keeps the first entry of a repeated tier.
    for (size_t i = 0; i < boxTemplates.size(); ++i) boxDictionary_.emplace(boxTemplates[i].tier, i);
}

const LuckyBoxTemplate* LuckyBoxManager::GetTemplate(Tier tier) const {
    auto it = boxDictionary_.find(tier);
    return it == boxDictionary_.end() ? nullptr : &boxTemplates[it->second];
}

std::string LuckyBoxManager::GetSprite(Tier tier) const {
    const LuckyBoxTemplate* box = GetTemplate(tier);
    return box ? box->sprite : std::string();
}

AugmentManager* LuckyBoxManager::Stock() const { return augmentManager ? augmentManager : AugmentManager::Instance(); }

// ---- Drawing ----------------------------------------------------------------------------------------

Tier LuckyBoxManager::DrawTier(const std::vector<float>& probabilities, float r01) {
    float total = 0;
    for (float p : probabilities) total += p;
    // Scaling by the total lets the weights have any sum. With {70, 20, 10} and 0.75 the remainder
    // starts at 75, passes 70, drops to 5, and 5 is within 20, so the second tier is drawn.
    float r = total * r01;
    for (size_t i = 0; i < probabilities.size() && i < size_t(kTierCount); ++i) {
        // A weight of 0 is never drawn, not even by r = 0.
        if (probabilities[i] > 0 && r <= probabilities[i]) return static_cast<Tier>(i);
        r -= probabilities[i];
    }
    return Tier::Common;
}

std::vector<Augment> LuckyBoxManager::GetAugments(Tier tier) {
    std::vector<Augment> drawn;
    const LuckyBoxTemplate* box = GetTemplate(tier);
    if (!box) return drawn;
    AugmentManager* stock = Stock();
    for (int32_t i = 0; i < box->Count(); ++i) {
        const Tier augmentTier = DrawTier(box->probabilities, random().Value());
        const auto effect = static_cast<AugmentEffect>(random().Range(0, kAugmentEffectCount));
        // Without a stock the augments are still drawn and returned, but credited nowhere.
        if (stock) stock->AddAugment(effect, augmentTier);
        drawn.emplace_back(effect, augmentTier);
    }
    return drawn;
}

// ---- The queue --------------------------------------------------------------------------------------

bool LuckyBoxManager::Queue(int32_t tierNumber) {
    // The range is checked before the number is turned into a Tier, so the cast below only sees
    // real tiers.
    if (tierNumber < 0 || tierNumber >= kTierCount) return false;
    if (!GetTemplate(static_cast<Tier>(tierNumber))) {
        log().Warning("LuckyBoxManager: no box template for tier " + std::to_string(tierNumber));
        return false;
    }
    boxQueue.push_back(static_cast<Tier>(tierNumber));
    return true;
}

void LuckyBoxManager::OpenMenu(Tier tier) { OpenMenu(static_cast<int32_t>(tier)); }

void LuckyBoxManager::OpenMenu(int32_t tierNumber) {
    // A box passes through the queue even when nothing is on screen, so one already waiting at the
    // front is shown before it.
    if (!Queue(tierNumber)) return;
    if (Showing()) return;  // waits behind the box on screen
    ShowNextQueued();
}

void LuckyBoxManager::Setup(std::string_view tierIndices) {
    for (const std::string& entry : FieldText::Split(tierIndices, ',')) {
        // Bad entries do not stop the list: with a template for each tier, "2,x,9,0" queues 2 and
        // 0, shows 2 and leaves 0 waiting.
        int32_t number = -1;
        if (ParseInt(entry, number)) Queue(number);
    }
    if (!Showing()) ShowNextQueued();
}

void LuckyBoxManager::ShowNextQueued() {
    if (boxQueue.empty()) return;
    const Tier next = boxQueue.front();
    // The tier leaves the queue before its box is shown. A save made while the box is on screen
    // therefore omits it, and loading does not credit its augments a second time.
    boxQueue.pop_front();
    ShowBox(next);
}

void LuckyBoxManager::DEBUGOpenRandomBox() { OpenMenu(random().Range(0, kTierCount)); }

// ---- The view ---------------------------------------------------------------------------------------

void LuckyBoxManager::ShowBox(Tier tier) {
    const LuckyBoxTemplate* box = GetTemplate(tier);
    if (!box) return;
    // A routine left from an earlier box must not change the prompt, tiles or state of this one.
    StopRoutine(routine_);
    if (fadeMusic) fadeMusic(kMusicFadeSeconds);
    Sounds::Play(scene(), "Milestone", 0.5f);
    Show(rowsDisplay, false);
    if (closePopupInstantly) closePopupInstantly();
    Show(menuObject, true);
    // Held for as long as boxes are showing; HideView releases it.
    if (setBlockClose) setBlockClose(true);
    Show(tapToOpen, false);
    Show(doneButton, false);
    if (animator) animator->Play("LuckyBoxIn");
    if (boxImage) {
        boxImage->SetSprite(box->sprite);
        if (ColourHelper* colours = ColourHelper::Instance()) boxImage->color = colours->GetTierColour(tier);
    }
    if (titleText) {
        titleText->SetText(AugmentManager::TierWord(tier) + " BOX");
        if (ColourHelper* colours = ColourHelper::Instance()) titleText->color = colours->GetTierColour(tier);
    }
    currentTier = tier;
    tiles_.clear();
    revealed_ = 0;
    state_ = BoxState::Arriving;
    augments = GetAugments(tier);  // credited now, before the tap
    routine_ = StartRoutine(ShowTapLater());
}

Routine LuckyBoxManager::ShowTapLater() {
    co_await WaitSeconds{kTapPromptSeconds};
    Show(tapToOpen, true);
    // Until this runs, both ways of opening the box are ignored, so an early tap cannot cut the
    // arrival short.
    state_ = BoxState::Ready;
}

void LuckyBoxManager::TapOpen() {
    if (state_ != BoxState::Ready) return;
    StartOpening();
    // StartOpening has already left the Ready state, so a second tap stops at the check above and
    // each box is counted at most once.
    StatTracker::Increment("luckyBoxes", 1);
}

void LuckyBoxManager::OpenLuckyBox() {
    if (state_ != BoxState::Ready) return;
    StartOpening();
}

void LuckyBoxManager::StartOpening() {
    Show(tapToOpen, false);
    state_ = BoxState::Opening;
    // ShowTapLater set Ready as its last step, so the handle replaced here belongs to a finished
    // routine.
    routine_ = StartRoutine(Opening());
}

Routine LuckyBoxManager::Opening() {
    Sounds::Play(scene(), "BoxOpen", 0.75f);
    if (animator) animator->Play("LuckyBoxOpen");
    Show(rowsDisplay, true);
    const LuckyBoxTemplate* box = GetTemplate(currentTier);
    // The tiles show the augments already credited by ShowBox; nothing is drawn again. If the
    // template has gone since, the empty format hides all the rows.
    tiles_ = Setup(box ? box->format : std::vector<int32_t>{}, augments);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->TriggerEvent(AnalyticsEvent::LuckyBox, {{"BoxTier", std::string(AugmentCatalogue::TierName(currentTier))}});
    // This wait of 0.75 s outlasts the 0.5 s swell and fade of LuckyBoxAnimation, so the first
    // tile appears after the picture has settled.
    co_await WaitSeconds{kOpenSeconds};
    for (RewardDisplay* tile : tiles_) {
        // Setup showed only the holders; each tile's own object is switched on here in turn. With
        // five tiles and a delay of 0.3 s, the last appears 1.95 s after opening and the done
        // button at 2.25 s.
        tile->gameObject().SetActive(true);
        ++revealed_;
        co_await WaitSeconds{revealDelay};
    }
    for (RewardDisplay* tile : tiles_) tile->canSelect = true;
    Show(doneButton, true);
    state_ = BoxState::Revealed;
}

std::vector<RewardDisplay*> LuckyBoxManager::Setup(const std::vector<int32_t>& format, const std::vector<Augment>& contents) {
    std::vector<RewardDisplay*> laidOut;
    // Runs on across the rows: with format {2, 1} and enough slots, row 0 takes augments 0 and 1
    // and row 1 takes augment 2.
    size_t index = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RewardRow& row = rows[i];
        if (i >= format.size()) {
            Show(row.rowObject, false);
            continue;
        }
        Show(row.rowObject, true);
        for (size_t j = 0; j < row.rewardSlots.size(); ++j) {
            RewardDisplay* tile = row.rewardSlots[j];
            if (!tile) continue;
            // A slot past the row's share, or past the last augment, has its holder hidden so that
            // nothing from an earlier box stays visible.
            if (int32_t(j) >= format[i] || index >= contents.size()) {
                Show(tile->Holder(), false);
                continue;
            }
            Show(tile->Holder(), true);
            tile->Setup(contents[index].augmentEffect, contents[index].augmentTier, this);
            laidOut.push_back(tile);
            ++index;
        }
    }
    return laidOut;
}

void LuckyBoxManager::PressDone() {
    // Leaving earlier would cut the reveal off, so the press counts only once Opening has
    // finished.
    if (state_ != BoxState::Revealed) return;
    // A queued tier whose template is gone is skipped, never shown half.
    while (!boxQueue.empty()) {
        const Tier next = boxQueue.front();
        boxQueue.pop_front();
        if (GetTemplate(next)) {
            ShowBox(next);
            return;
        }
    }
    Sounds::Play(scene(), "Close", 1.0f);
    HideView();
}

void LuckyBoxManager::HideView() {
    // Stopped first, so that no pending step can set the state or show objects again after the
    // view is hidden.
    StopRoutine(routine_);
    if (closePopupInstantly) closePopupInstantly();
    Show(menuObject, false);
    if (setBlockClose) setBlockClose(false);
    state_ = BoxState::Hidden;
    tiles_.clear();
    revealed_ = 0;
}

void LuckyBoxManager::OpenPopup(AugmentEffect effect, Tier tier) {
    // A popup request that arrives after the view has closed is dropped.
    if (!Showing()) return;
    if (popup) popup->Open();
    if (popupDisplay) popupDisplay->Setup(effect, tier);
    AugmentManager* stock = Stock();
    if (popupDescText && stock) popupDescText->SetText(stock->GetDescription(effect, tier));
    if (popupNameText && stock) {
        popupNameText->SetText(stock->GetFormattedName(effect, tier));
        if (ColourHelper* colours = ColourHelper::Instance()) popupNameText->color = colours->GetTierColour(tier);
    }
}

void LuckyBoxManager::ClosePopup() {
    if (popup && popup->IsOpen()) popup->Close();
}

// ---- Save -------------------------------------------------------------------------------------------

std::string LuckyBoxManager::SaveQueue() const {
    std::string text;
    // Front to back, so the text keeps the order of award. The box on screen is not included, its
    // augments being in the stock already.
    for (Tier tier : boxQueue) {
        if (!text.empty()) text += ",";
        text += std::to_string(static_cast<int32_t>(tier));
    }
    return text;
}

void LuckyBoxManager::Save(SaveDictionary& saveData) { saveData.Add(kSaveTag, SaveQueue()); }

void LuckyBoxManager::Load(SaveDataWrapper loadedData) {
    // Loading replaces the queue and leaves it empty, because the saved boxes are credited below
    // instead of being queued again. The next save therefore does not repeat them.
    boxQueue.clear();
    const std::string text = loadedData.LoadData(kSaveTag, "");
    if (text.empty()) return;
    for (const std::string& entry : FieldText::Split(text, ',')) {
        int32_t number = -1;
        if (!ParseInt(entry, number)) {
            loadedData.ReportDamage(kSaveTag, "entry \"" + entry + "\" is not a tier number; skipped");
            // One damaged entry costs only itself; the remaining boxes are still credited.
            continue;
        }
        if (number < 0 || number >= kTierCount || !GetTemplate(static_cast<Tier>(number))) {
            loadedData.ReportDamage(kSaveTag, "entry \"" + entry + "\" names no box tier; skipped");
            continue;
        }
        // A box never shown: its augments go to the stock without showing anything.
        GetAugments(static_cast<Tier>(number));
    }
}

}  // namespace drift
