#pragma once
// The scene's tier colours (one per scene). The scene builder loads them from data/tierColours.json
// before the first lookup; until then every tier is white.
#include <string>

#include <nlohmann/json.hpp>

#include "core/Tier.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class ContentReader;

class ColourHelper : public Component {
public:
    static ColourHelper* Instance();

    Color commonColour, uncommonColour, rareColour, epicColour, legendaryColour;

    // Anything that is not Uncommon..Legendary gets the common colour.
    Color GetTierColour(Tier tier) const;

    // Reads {"common": "#RRGGBB", "uncommon": ..., "legendary": ...}; all five are required.
    void LoadColours(const ContentReader& r);
    void LoadColours(const nlohmann::json& j, const std::string& file);
    void LoadColoursFile(const std::string& path);

protected:
    void Awake() override;
};

}  // namespace drift
