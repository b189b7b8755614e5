/*
 * Builds random seven-character names from fixed character tables and keeps a per-scene set of
 * those taken. GetName draws candidates through GenerateString until IsUsed finds one free, and
 * AddName fills the set that IsUsed reads. The overloads without a scene work on the active one,
 * so a scene must be active when they are called.
 */
#include "field/AsteroidNameHelper.h"

#include <string_view>

#include "platform/engine/Scene.h"

namespace drift {

namespace {
// The upper bound of Range is exclusive, so the index stays inside the table, which must not be
// empty.
char Pick(Random& random, std::string_view table) { return table[size_t(random.Range(0, int(table.size())))]; }
}  // namespace

AsteroidNameHelper::Statics& AsteroidNameHelper::State(Scene& scene) {
    Statics& s = scene.Statics<Statics>();
    s.initialised = true;
    return s;
}

std::string AsteroidNameHelper::GetName() { return GetName(*Scene::Active()); }

std::string AsteroidNameHelper::GetName(Scene& scene) {
    for (;;) {
        std::string name = GenerateString(scene);
        if (!IsUsed(scene, name)) return name;
    }
}

void AsteroidNameHelper::AddName(const std::string& name) { AddName(*Scene::Active(), name); }

void AsteroidNameHelper::AddName(Scene& scene, const std::string& name) { State(scene).usedIDs.insert(name); }

bool AsteroidNameHelper::IsUsed(Scene& scene, const std::string& name) { return State(scene).usedIDs.count(name) > 0; }

std::string AsteroidNameHelper::GenerateString() { return GenerateString(*Scene::Active()); }

std::string AsteroidNameHelper::GenerateString(Scene& scene) {
    State(scene);
    Random& r = scene.random();
    const std::string_view digits = "0123456789";
    std::string name;
    // The order of draws fixes the format, giving 4 * 10 * 10 * 25 * 62 * 10 * 26 = 161,200,000
    // possible names.
    name += Pick(r, year);
    name += Pick(r, digits);
    name += Pick(r, digits);
    name += Pick(r, halfMonths);
    name += Pick(r, numerator);
    name += Pick(r, digits);
    name += Pick(r, secondLetter);
    return name;
}

}  // namespace drift
