/*
 * Fills one reward tile from a reward's kind, count, tier and augment effect. Setup chooses
 * between the augment picture and the plain icon, hiding whichever is not used, and then writes
 * the amount below. The amount is the bare count except for Gold, which is converted to income
 * first. Widgets left null are skipped.
 */
#include "expeditions/EventRewardSlot.h"

#include "core/CurrencyController.h"
#include "core/FieldIncomeStatics.h"
#include "platform/engine/Scene.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/AugmentDisplay.h"
#include "rewards/LuckyBoxManager.h"

namespace drift {

void EventRewardSlot::ShowIcon(const std::string& sprite) {
    if (augment) augment->gameObject().SetActive(false);
    if (!icon) return;
    icon->gameObject().SetActive(true);
    icon->sprite = sprite;
}

void EventRewardSlot::Setup(RewardType type, int32_t count, Tier quality, AugmentEffect effect) {
    // Gold replaces this with a product; with a TotalGPS of 2, a count of 10 shows 2 x (10 x 60) =
    // 1200.
    double shown = count;
    switch (type) {
        case RewardType::Gems:
            ShowIcon(gemSprite);
            break;
        case RewardType::Augments:
            if (icon) icon->gameObject().SetActive(false);
            if (augment) {
                augment->gameObject().SetActive(true);
                augment->Setup(effect, quality);
            }
            break;
        case RewardType::LuckyBoxes: {
            const LuckyBoxManager* boxes = LuckyBoxManager::Instance();
            // Without a box manager the name stays empty, which selects boxSprite just as a tier
            // without a picture does.
            const std::string sprite = boxes ? boxes->GetSprite(quality) : std::string();
            ShowIcon(sprite.empty() ? boxSprite : sprite);
            break;
        }
        case RewardType::Gold: {
            ShowIcon(goldSprite);
            // The field's GetGoldEarned(count x 60), the amount Close pays.
            shown = scene().Statics<FieldIncomeStatics>().TotalGPS() * (double(count) * 60);
            break;
        }
        case RewardType::VIPPoints:
            ShowIcon(vipSprite);
            break;
    }
    if (countText) countText->text = CurrencyController::FormatToString(shown);
}

}  // namespace drift
