/*
 * Binds component types to their drawers and runs the drawing passes of a frame. The field pass
 * and the interface pass are both given the one registry that the constructor fills. DrawField
 * gathers the world-anchored roots that DrawWorldInterface later walks, so it has to run first.
 * The draw methods take their context by value and put the renderer's own sprite and text stores
 * into it, leaving the caller's copy unchanged.
 */
#include "frontend/SceneRenderer.h"

#include "frontend/AsteroidDrawer.h"
#include "frontend/BurstTrailDrawer.h"
#include "frontend/DebrisDrawer.h"
#include "frontend/FieldDrawers.h"
#include "frontend/GalaxyDrawer.h"
#include "frontend/HighlightDrawer.h"
#include "frontend/ImageDrawer.h"
#include "frontend/InputFieldDrawer.h"
#include "frontend/LinePlotDrawer.h"
#include "frontend/ParticleDrawer.h"
#include "frontend/PathLineDrawer.h"
#include "frontend/ScrollViewDrawer.h"
#include "frontend/SliderDrawer.h"
#include "frontend/SponsorReelArtDrawer.h"
#include "frontend/TextDrawer.h"
#include "frontend/UfoDrawer.h"
#include "frontend/ToggleDrawer.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/RectTransform.h"

namespace drift {

// Members are built in the order the header declares them. drawers_ must stay declared before both
// passes, or they would be given a registry that does not exist yet.
SceneRenderer::SceneRenderer() : field_(drawers_), interface_(drawers_) {
    // The field.
    drawers_.Add<PathLine, PathLineDrawer>();
    drawers_.Add<Asteroid, AsteroidDrawer>();
    drawers_.Add<GameManager, HomeShipDrawer>();
    drawers_.Add<Outpost, OutpostDrawer>();
    drawers_.Add<MiningStation, MiningStationDrawer>();
    drawers_.Add<MiningShip, MiningShipDrawer>();
    drawers_.Add<LaserLine, LaserLineDrawer>();
    drawers_.Add<ScannerSweep, ScannerSweepDrawer>();
    drawers_.Add<Debris, DebrisDrawer>();
    drawers_.Add<EventPather, UfoDrawer>();
    drawers_.Add<ParticleEmitter, ParticleDrawer>();
    drawers_.Add<GalaxyMap, GalaxyDrawer>();
    // The interface.
    drawers_.Add<Image, ImageDrawer>();
    drawers_.Add<BurstTrail, BurstTrailDrawer>();
    drawers_.Add<Text, TextDrawer>();
    drawers_.Add<Slider, SliderDrawer>();
    drawers_.Add<LinePlot, LinePlotDrawer>();
    drawers_.Add<Toggle, ToggleDrawer>();
    drawers_.Add<InputField, InputFieldDrawer>();
    drawers_.Add<ScrollView, ScrollViewDrawer>();
    drawers_.Add<SponsorReelArt, SponsorReelArtDrawer>();
    drawers_.Add<UIFogTest, HighlightDrawer>();
}

void SceneRenderer::DrawField(const Scene& scene, DrawContext ctx) {
    ctx.sprites = &sprites_;
    ctx.texts = &texts_;
    // Collecting comes first because it finds what this camera draws and refreshes
    // worldInterface().
    field_.Collect(scene, ctx.camera);
    field_.Draw(ctx);
}

void SceneRenderer::DrawWorldInterface(DrawContext ctx) {
    ctx.sprites = &sprites_;
    ctx.texts = &texts_;
    ctx.worldSpace = true;
    // These are plain pointers from the last Collect, so the objects must not be destroyed between
    // DrawField and this call.
    for (const GameObject* root : field_.worldInterface()) interface_.Draw(*root, ctx);
}

void SceneRenderer::DrawCanvases(const Scene& scene, DrawContext ctx) {
    ctx.sprites = &sprites_;
    ctx.texts = &texts_;
    ctx.worldSpace = false;
    // Later roots paint over earlier ones; roots without a RectTransform are not canvases and are
    // skipped.
    for (auto& root : scene.Roots())
        if (root->GetComponent<RectTransform>()) interface_.Draw(*root, ctx);
}

}  // namespace drift
