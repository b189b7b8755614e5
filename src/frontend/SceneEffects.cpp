#include "frontend/SceneEffects.h"

#include "field/GameManager.h"
#include "platform/engine/Scene.h"
#include "ui/GaussianTest.h"

namespace drift {

namespace {
// The blur the screens ask for when a screen is open; drawn at full strength from there.
constexpr float kFullBlur = 0.004f;
}  // namespace

SceneEffects SceneEffects::Read(Scene& scene) {
    SceneEffects fx;
    if (GameManager* gm = scene.Instance<GameManager>(); gm && gm->isActiveAndEnabled())
        fx.fog = Fog{gm->FogCentre(), gm->FogRadius(), gm->View().fogObject ? gm->View().fogObject : &gm->gameObject()};
    if (GaussianTest* g = scene.Instance<GaussianTest>(); g && g->isActiveAndEnabled()) {
        if (g->ShouldDraw()) fx.blur = mathf::Clamp01(g->BlurSize() / kFullBlur);
        if (g->DrawsTransition()) fx.transition = mathf::Clamp01(g->transitionAmount);
    }
    return fx;
}

}  // namespace drift
