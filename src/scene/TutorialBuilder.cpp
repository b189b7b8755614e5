/*
 * Attaches a FeatureIdentifier to each scene object the tutorial content names, so it must run
 * after those objects are built; a bad entry throws ContentError with its index, leaving earlier
 * markers in place.
 */
#include "scene/TutorialBuilder.h"

#include "platform/content/ContentReader.h"
#include "platform/engine/GameObject.h"
#include "tutorial/FeatureIdentifier.h"
#include "tutorial/TutorialContent.h"

namespace drift {

void TutorialBuilder::Build(Scene& scene, const TutorialContent& content) {
    for (size_t i = 0; i < content.markers.size(); ++i) {
        const TutorialContent::Marker& m = content.markers[i];
        const std::string where = content.file + ": /markers/" + std::to_string(i) + "/object: ";
        GameObject* object = scene.Find(m.object);
        if (!object) throw ContentError(where + "no object " + m.object + " in the scene");
        if (object->GetComponent<FeatureIdentifier>())
            throw ContentError(where + m.object + " is marked twice");
        FeatureIdentifier* marker = object->AddComponent<FeatureIdentifier>();
        marker->type = m.type;
        // An empty id falls back to the object's own name.
        marker->ID = m.id.empty() ? object->name() : m.id;
    }
}

}  // namespace drift
