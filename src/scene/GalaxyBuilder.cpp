/*
 * Adds the galaxy view to a main scene whose field, camera and HUD already exist, and wires it to
 * them through MainSceneParts. The camera controller is the hub: it receives the view object and
 * the transition effect, and the back button calls it. Two cameras split the drawing by layer
 * mask, the main one starting on the field's layers and a disabled second one on the galaxy's. The
 * camera is required, whereas the effect, the HUD and the map's counter are wired only if present.
 */
#include "scene/GalaxyBuilder.h"

#include "field/GameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "scene/HudBuilder.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneContent.h"
#include "scene/UiFactory.h"
#include "scene/ViewLayers.h"
#include "ui/BasicCameraController.h"
#include "ui/GalaxyMap.h"
#include "ui/GaussianTest.h"
#include "ui/SecondaryRender.h"
#include "ui/UIManager.h"
#include "ui/ViewGroup.h"

namespace drift {

namespace {
constexpr Color kTitleColour{0.92f, 0.88f, 1.0f, 1};
constexpr Color kCountColour{0.62f, 0.70f, 0.92f, 1};
constexpr Color kBandColour{0.02f, 0.03f, 0.07f, 0.72f};
constexpr Color kBackColour{0.20f, 0.30f, 0.55f, 0.95f};
constexpr float kGalaxyDepth = 5;  // behind everything of the field
}  // namespace

// Without a camera controller nothing is built. The view must come before the interface, which
// looks up the GalaxyMap through camera->galaxyView to give it the counter label.
void GalaxyBuilder::Build(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    if (!parts.camera) return;
    BuildGalaxyView(scene, content, parts);
    BuildTransition(scene, parts);
    BuildInterface(scene, content, parts);
}

void GalaxyBuilder::BuildGalaxyView(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    GameObject* view = scene.CreateObject("GalaxyView", parts.field);
    Vec3 centre = content.field.fieldCentre;
    // Only x and y follow the field's centre; the depth is fixed, whatever centre.z holds.
    view->localPosition = {centre.x, centre.y, kGalaxyDepth};
    view->SetLayerRecursively(ViewLayers::kGalaxy);
    view->AddComponent<GalaxyMap>()->content = content.galaxy;
    view->SetActive(false);
    parts.camera->galaxyView = view;
    // The field's camera layers; the galaxy's are drawn only once the field is out of sight.
    parts.camera->mainCamera->cullingMask = ViewLayers::kFieldMask;
}

void GalaxyBuilder::BuildTransition(Scene& scene, MainSceneParts& parts) {
    BasicCameraController* controller = parts.camera;
    Camera* main = controller->mainCamera;
    // A child of the main camera, so it always looks where the main camera looks.
    GameObject* g = scene.CreateObject("Secondary Camera", &main->gameObject());
    Camera* secondary = g->AddComponent<Camera>();
    // Size and viewport are copied once, here; a later change to the main camera does not reach
    // this one through these lines.
    secondary->orthographicSize = main->orthographicSize;
    secondary->viewport = main->viewport;
    secondary->cullingMask = ViewLayers::kGalaxyMask;
    secondary->SetEnabled(false);

    GaussianTest* effect = parts.ui ? parts.ui->gaussian : nullptr;
    // Without the effect the second camera stays in the scene but disabled, and cameraPostProcess
    // is left as it was.
    if (!effect) return;
    g->AddComponent<SecondaryRender>()->galaxyTransition = effect;
    effect->mainCamera = main;
    effect->secondaryCamera = secondary;
    effect->standardMask = ViewLayers::kFieldMask;
    effect->secondaryMask = ViewLayers::kGalaxyMask;
    effect->systemUI = parts.worldCanvas;
    controller->cameraPostProcess = effect;
}

void GalaxyBuilder::BuildInterface(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    const GalaxyTemplate& galaxy = content.galaxy;
    GameObject* root = UiFactory::Fill(scene, parts.canvas, "GalaxyUI");
    // Over the HUD, under the screens and the message line.
    if (parts.hud) root->SetSiblingIndex(parts.hud->GetSiblingIndex() + 1);
    root->AddComponent<ViewGroup>()->shownIn = CurrentView::Galaxy;

    // The canvas centre is the origin, so top is 960. The band covers y 680 to 960, with the title
    // at 850 and the system count at 775 inside it.
    const float top = HudBuilder::kHeight / 2;
    // A dark band under the title, so the names of the stars behind it do not run into it.
    Image* band = UiFactory::Picture(scene, root, "TitleBand", {0, top - 140}, {HudBuilder::kWidth, 280}, kBandColour);
    band->raycastTarget = false;
    // Across the whole top of a wide window.
    RectTransform* bandRect = band->gameObject().GetComponent<RectTransform>();
    // With the anchors at both sides the width comes from the parent, so the fixed width set above
    // has to go back to zero.
    bandRect->anchorMin.x = 0;
    bandRect->anchorMax.x = 1;
    bandRect->size.x = 0;
    Text* title = UiFactory::Label(scene, root, "Title", {0, top - 110}, {1000, 100}, 64, galaxy.title);
    title->color = kTitleColour;
    Text* count = UiFactory::Label(scene, root, "SystemCount", {0, top - 185}, {1000, 60}, 36);
    count->color = kCountColour;
    if (GalaxyMap* map = parts.camera->galaxyView ? parts.camera->galaxyView->GetComponent<GalaxyMap>() : nullptr)
        map->countText = count;

    // The listener runs long after this call, so it captures the controller pointer itself and not
    // the parts reference.
    BasicCameraController* camera = parts.camera;
    Button* back = UiFactory::MakeButton(scene, root, "BackButton", {0, -top + 140}, {640, 140}, kBackColour,
                                         galaxy.backLabel, 48);
    back->AddListener([camera] { camera->ZoomInToSystemView(); });
}

}  // namespace drift
