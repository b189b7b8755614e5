#include "rewards/NumberCounterUpper.h"

#include <algorithm>

#include "core/CurrencyController.h"
#include "core/CurrencyControllerStatics.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Text.h"

namespace drift {

void NumberCounterUpper::SetVisualUpdate(double target) {
    start = current;
    end = target;
    lerp = 0;
}

void NumberCounterUpper::FollowGold() {
    CurrencyControllerStatics& ledger = scene().Statics<CurrencyControllerStatics>();
    goldShown_.Bind(ledger.OnGoldShown, [this](double gold) { SetVisualUpdate(gold); });
    goldReset_.Bind(ledger.OnGoldReset, [this](double gold) { ResetCounter(gold); });
    // A counter at rest shows its figure again in the new number form.
    notation_.Bind(ledger.OnNotationChanged, [this] {
        if (outputText) outputText->SetText(CurrencyController::FormatToString(current));
    });
}

void NumberCounterUpper::Update() {
    float step = std::min(1.0f, time().deltaTime * speed);
    if (lerp >= 1 || step <= 0) return;
    float next = lerp + (1 - lerp) * step;
    // In single precision the step stalls just short of 1; settle on the target rather than show a
    // value a hair below the real gold for ever.
    lerp = next > lerp ? next : 1.0f;
    current = start + (end - start) * double(lerp);
    if (!outputText) return;
    float scale = mathf::LerpUnclamped(minScale, maxScale, scaleCurve.Evaluate(lerp));
    outputText->gameObject().localScale = {scale, scale, scale};
    outputText->SetText(CurrencyController::FormatToString(current));
}

void NumberCounterUpper::ResetCounter(double value) {
    current = start = end = value;
    lerp = 1;
    if (outputText) outputText->SetText(CurrencyController::FormatToString(value));
}

}  // namespace drift
