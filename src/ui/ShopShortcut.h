#pragma once
// The HUD's way into the shop: when the game manager is asked (GameManager::OpenOnShop, raised as
// GameManagerStatics::OnOpenShop) it opens the shop screen (the main scene's gem shop), only in the
// close system view, after the tutorial and with no menu open; a shop with tabs opens on its second.
// Listens from its creation.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace drift {

class MultitabWindow;
class UIScreen;

class ShopShortcut : public Component {
public:
    // Scene data; without a screen nothing opens. The window is optional.
    UIScreen* shopScreen = nullptr;
    MultitabWindow* shopWindow = nullptr;

    void OpenOnShop();

    std::string TypeName() const override { return "ShopShortcut"; }

protected:
    void Awake() override;

private:
    ScopedSubscription<> openShop_;
};

}  // namespace drift
