#pragma once
// The HUD's way into the shop: when the game manager is asked (GameManager::OpenOnShop, raised as
// GameManagerStatics::OnOpenShop) it opens the shop on its second tab, only in the close system view,
// after the tutorial and with no menu open. Listens from its creation.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace drift {

class MultitabWindow;
class UIScreen;

class ShopShortcut : public Component {
public:
    // Scene data; without a screen nothing opens.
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
