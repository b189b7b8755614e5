/*
 * Lets the tutorial find marked objects without a central list. Each marker subscribes to two
 * query events of its scene while enabled; a query raises the event with an empty list, and
 * matching markers append themselves or their objects.
 */
#include "tutorial/FeatureIdentifier.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "tutorial/FeatureIdentifierStatics.h"

namespace drift {

// Queries go to the active scene, while OnEnable subscribes in the marker's own, so markers of
// another scene don't answer.
FeatureIdentifierStatics& FeatureIdentifier::Statics() { return Scene::Active()->Statics<FeatureIdentifierStatics>(); }

void FeatureIdentifier::IsID(const std::string& check, std::vector<GameObject*>& objects) {
    if (ID == check) objects.push_back(&gameObject());
}

void FeatureIdentifier::IsType(Feature check, std::vector<FeatureIdentifier*>& objects) {
    // Any skips the attention objects, whose type is None; asking for None itself returns just
    // those.
    if ((check == Feature::Any && type != Feature::None) || check == Feature::All || check == type)
        objects.push_back(this);
}

std::vector<GameObject*> FeatureIdentifier::GetAllFeaturesByName(const std::string& check) {
    std::vector<GameObject*> found;
    // Several markers may share an ID, and each adds its object; with no match the list stays
    // empty.
    Statics().GetFeaturesByName.Raise(check, found);
    return found;
}

std::vector<FeatureIdentifier*> FeatureIdentifier::GetAllFeaturesByType(Feature check) {
    std::vector<FeatureIdentifier*> found;
    Statics().GetFeaturesByType.Raise(check, found);
    return found;
}

void FeatureIdentifier::OnEnable() {
    FeatureIdentifierStatics& s = scene().Statics<FeatureIdentifierStatics>();
    // Calls the virtual method, so a FeatureDelegate answers in its own way. The lambda holds a
    // bare this, so the subscription must end with the marker.
    byType_.Bind(s.GetFeaturesByType, [this](Feature f, std::vector<FeatureIdentifier*>& out) { IsType(f, out); });
    byName_.Bind(s.GetFeaturesByName, [this](const std::string& id, std::vector<GameObject*>& out) { IsID(id, out); });
}

void FeatureIdentifier::OnDisable() {
    byType_.Reset();
    byName_.Reset();
}

void FeatureIdentifier::OnDestroy() { OnDisable(); }

}  // namespace drift
