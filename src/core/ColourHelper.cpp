/*
 * Answers which colour a tier has in the current scene. Awake registers the component so that
 * Instance can find it, and the loaders lead from a path through JSON to a reader, which fills the
 * fields.
 */
#include "core/ColourHelper.h"

#include "platform/content/ContentReader.h"
#include "platform/engine/Scene.h"

namespace drift {

// Needs an active scene, as the pointer is used unchecked.
ColourHelper* ColourHelper::Instance() { return Scene::Active()->Instance<ColourHelper>(); }

void ColourHelper::Awake() { scene().SetInstance<ColourHelper>(this); }

Color ColourHelper::GetTierColour(Tier tier) const {
    switch (tier) {
        case Tier::Uncommon: return uncommonColour;
        case Tier::Rare: return rareColour;
        case Tier::Epic: return epicColour;
        case Tier::Legendary: return legendaryColour;
        // Takes Common and values outside the enum.
        default: return commonColour;
    }
}

void ColourHelper::LoadColours(const ContentReader& r) {
    commonColour = r.Colour("common");
    uncommonColour = r.Colour("uncommon");
    rareColour = r.Colour("rare");
    epicColour = r.Colour("epic");
    legendaryColour = r.Colour("legendary");
    r.Done();
}

void ColourHelper::LoadColours(const nlohmann::json& j, const std::string& file) {
    LoadColours(ContentReader::Root(j, file));
}

void ColourHelper::LoadColoursFile(const std::string& path) { LoadColours(ContentReader::LoadFile(path), path); }

}  // namespace drift
