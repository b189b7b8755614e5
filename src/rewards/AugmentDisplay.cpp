/*
 * Paints an augment's symbol and outline in its tier's colour, falling back to white without a
 * ColourHelper and to the fallback symbol without an AugmentManager, so it works in scenes lacking
 * either.
 */
#include "rewards/AugmentDisplay.h"

#include "core/ColourHelper.h"
#include "platform/widgets/Image.h"
#include "rewards/AugmentManager.h"

namespace drift {

void AugmentDisplay::Setup(AugmentEffect effect, Tier tier) {
    ColourHelper* colours = ColourHelper::Instance();
    const Color colour = colours ? colours->GetTierColour(tier) : Color::White();
    if (symbol) {
        AugmentManager* kinds = AugmentManager::Instance();
        symbol->SetSprite(kinds ? kinds->GetSymbol(effect) : AugmentManager::kFallbackSymbol);
        symbol->color = colour;
    }
    if (outline) outline->color = colour;
}

}  // namespace drift
