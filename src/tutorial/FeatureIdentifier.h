#pragma once
// Marks an interface object as part of a tutorial group (type), or, with type None, as an attention
// object named by its ID. Active markers answer the scene's queries by name and by type, in the
// order they were enabled.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "tutorial/Feature.h"

namespace drift {

struct FeatureIdentifierStatics;

class FeatureIdentifier : public Component {
public:
    std::string ID;
    Feature type = Feature::None;

    const std::string& FeatureID() const { return ID; }
    Feature FeatureType() const { return type; }

    // Appends this marker's object when ID equals check (exact).
    virtual void IsID(const std::string& check, std::vector<GameObject*>& objects);
    // Appends this marker for Any (a group marker), All, or its own type.
    virtual void IsType(Feature check, std::vector<FeatureIdentifier*>& objects);

    static std::vector<GameObject*> GetAllFeaturesByName(const std::string& check);
    static std::vector<FeatureIdentifier*> GetAllFeaturesByType(Feature check);
    static FeatureIdentifierStatics& Statics();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    ScopedSubscription<const std::string&, std::vector<GameObject*>&> byName_;
    ScopedSubscription<Feature, std::vector<FeatureIdentifier*>&> byType_;
};

}  // namespace drift
