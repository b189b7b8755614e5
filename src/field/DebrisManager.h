#pragma once
// Creates debris pieces (one manager per scene): one template per debris kind, new pieces under
// `debrisParent` (a root object when unset).
#include <vector>

#include "field/DebrisTemplate.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class Debris;

class DebrisManager : public Component {
public:
    static DebrisManager* Instance();

    std::vector<DebrisTemplate> debrisTemplates;
    GameObject* debrisParent = nullptr;

    // A piece of the given kind at position, drifting in a random direction of the plane. A kind
    // without a template logs a warning and creates nothing (nullptr).
    Debris* CreateDebris(double gold, double gems, Vec3 position, int kind);
    // The drift direction for two random numbers in [-1, 1]: normalised, or +x when both are 0.
    static Vec3 DirectionFrom(float x, float y);

protected:
    void Awake() override;
};

}  // namespace drift
