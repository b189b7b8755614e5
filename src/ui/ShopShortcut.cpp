/*
 * Opens the shop when the open-shop event is raised, unless the camera view, the tutorial or an
 * open menu forbids it. Awake binds the event to OpenOnShop, which can also be called directly and
 * applies the same conditions.
 */
#include "ui/ShopShortcut.h"

#include "field/GameManagerStatics.h"
#include "platform/engine/Scene.h"
#include "tutorial/TutorialManager.h"
#include "ui/MultitabWindow.h"
#include "ui/UIManager.h"
#include "ui/UIScreen.h"

namespace drift {

namespace {
constexpr int kShopTab = 1;
}  // namespace

void ShopShortcut::Awake() {
    openShop_.Bind(scene().Statics<GameManagerStatics>().OnOpenShop, [this] { OpenOnShop(); });
}

void ShopShortcut::OpenOnShop() {
    const FieldCameraHooks& c = scene().Statics<GameManagerStatics>().camera;
    // An unset hook does not block the shop; likewise a scene without a tutorial or UI manager
    // passes the checks below.
    if (c.inCloseSystemView && !c.inCloseSystemView()) return;
    TutorialManager* tutorial = scene().Instance<TutorialManager>();
    if (tutorial && !tutorial->TutorialCompleted()) return;
    UIManager* ui = scene().Instance<UIManager>();
    if (ui && ui->InMenu()) return;
    if (shopScreen) shopScreen->Open();
    if (shopWindow) shopWindow->SelectTab(kShopTab);
}

}  // namespace drift
