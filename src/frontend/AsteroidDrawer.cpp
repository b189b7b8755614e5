/*
 * Maps an asteroid's rock object to output pixels, has RockArt draw it there, and adds a pulsing
 * ring while it is being scanned.
 */
#include "frontend/AsteroidDrawer.h"

#include <cmath>
#include <functional>

#include "frontend/DrawContext.h"
#include "frontend/Palette.h"
#include "frontend/RockArt.h"
#include "platform/engine/GameObject.h"

namespace drift {

// Built from name, index and template, so a rock gets the same seed in each frame without storing
// it.
uint32_t AsteroidDrawer::Seed(const Asteroid& asteroid) {
    size_t h = std::hash<std::string>{}(asteroid.AsteroidName());
    return uint32_t(h) ^ uint32_t(asteroid.Index() * 7919 + asteroid.templateIndex * 104729);
}

void AsteroidDrawer::DrawTyped(const Asteroid& asteroid, DrawContext& ctx) const {
    const GameObject& rock = asteroid.asteroidObject ? *asteroid.asteroidObject : asteroid.gameObject();
    ImVec2 c = ctx.map.Apply(rock.WorldPosition());
    float scale = std::fabs(rock.LossyScale().x);
    float radius = ctx.map.Length(kBaseRadius * scale);
    // The margin of 1.4 radii leaves room for the scan ring, which reaches 1.18 + 0.06 = 1.24
    // radii plus its line width.
    if (!ctx.OnScreen(c, radius * 1.4f) || radius < 0.3f) return;
    AsteroidState state = asteroid.State();
    float brightness = state == AsteroidState::Unscanned ? 0.62f : 1.0f;
    RockArt::Draw(ctx.list, c, radius, rock.WorldRotation(), asteroid.look, Seed(asteroid), ctx.alpha, brightness);
    if (state == AsteroidState::Scanning) {
        // pulse runs from 0 to 1, taking the ring's opacity from 0.35 to 0.75.
        float pulse = 0.5f + 0.5f * float(std::sin(ctx.time * 5.0));
        ctx.list->AddCircle(c, radius * (1.18f + 0.06f * pulse), ToU32(palette::kCool, ctx.alpha * (0.35f + 0.4f * pulse)),
                            48, std::max(1.5f, radius * 0.05f));
    }
}

}  // namespace drift
