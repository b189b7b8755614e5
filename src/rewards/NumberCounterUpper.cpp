#include "rewards/NumberCounterUpper.h"

#include "core/CurrencyController.h"
#include "platform/widgets/Text.h"

namespace drift {

void NumberCounterUpper::SetVisualUpdate(double target) {
    start = current;
    end = target;
    lerp = 0;
}

void NumberCounterUpper::ResetCounter(double value) {
    current = start = end = value;
    lerp = 1;
    if (outputText) outputText->SetText(CurrencyController::FormatToString(value));
}

}  // namespace drift
