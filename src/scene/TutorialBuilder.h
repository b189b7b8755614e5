#pragma once
// Puts the tutorial's markers (data/tutorial.json "markers") on the objects the other builders made,
// so the tutorial can hide the interface at a new game and reveal it group by group. Runs last.
#include "platform/engine/Scene.h"

namespace drift {

struct TutorialContent;

class TutorialBuilder {
public:
    // Throws ContentError naming the file and the marker's path when a marked object is not in the
    // scene or is marked twice.
    static void Build(Scene& scene, const TutorialContent& content);
};

}  // namespace drift
