#include "ui/UIScreen.h"

#include "platform/engine/GameObject.h"

namespace drift {

void UIScreen::Open() {
    if (open) return;
    gameObject().SetActive(true);
    open = true;
}

void UIScreen::Close() {
    if (!open) return;
    gameObject().SetActive(false);
    open = false;
}

void UIScreen::CloseInstant() { Close(); }

}  // namespace drift
