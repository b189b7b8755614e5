#pragma once
// A marker that answers name queries for another object, so that object can be hidden by name and
// shown again; it never answers queries by type.
#include "tutorial/FeatureIdentifier.h"

namespace drift {

class FeatureDelegate : public FeatureIdentifier {
public:
    GameObject* delegateObject = nullptr;

    void IsID(const std::string& check, std::vector<GameObject*>& objects) override;
    void IsType(Feature, std::vector<FeatureIdentifier*>&) override {}
};

}  // namespace drift
