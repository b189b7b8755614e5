#pragma once
// Joins the tutorial's stage machine to its banner, character and highlight screen. After both the
// stage machine and the presentation are built.
#include "platform/engine/Scene.h"

namespace drift {

struct TutorialContent;

class TutorialPresenterBuilder {
public:
    static void Build(Scene& scene, const TutorialContent& content);
};

}  // namespace drift
